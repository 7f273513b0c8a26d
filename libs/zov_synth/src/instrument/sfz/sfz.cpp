#include "zov_synth/instrument/sfz.h"

#include <set>

#include "instrument/files.h"
#include "instrument/sfz/opcodes.h"
#include "instrument/sfz/waveform.h"
#include "zov_base/file.h"
#include "zov_base/file_identity.h"
#include "zov_base/path.h"
#include "zov_synth/instrument/wav.h"

namespace zov::synth::sfz {
namespace {

std::optional<Source> oscillator(std::string_view name) {
  auto cycle = builtin_waveform(name);
  if (!cycle) return std::nullopt;
  return Source{.sample = make_sample(std::move(*cycle)),
                .sample_rate = waveform_rate,
                .loop = SampleLoop{.end = waveform_frames}};
}

// What all the samples of a bank may decode to, in values of all their channels: as much for each byte of
// their files as the samples of a SoundFont 3 bank, beside some seconds that any bank may have. Each file
// also keeps its own bound, so that one file's silence does not take the others' room.
constexpr std::uint64_t values_of_any_bank = std::uint64_t{1} << 21;
constexpr std::uint64_t values_per_byte = 64;

// Loads each sample once, and reports each that fails once, however many regions name it. A file is
// decoded once however it is reached ("a.wav", "/a.wav", "x/../a.wav", a link or a hard link to it), or a
// short bank could hold one large file many times over.
class SampleCache {
 public:
  SampleCache(std::string_view folder, std::string prefix, std::vector<std::string>& warnings)
      : folder_(folder), prefix_(std::move(prefix)), warnings_(warnings) {}

  // Before anything is decoded, every file that the bank names adds its bytes to the bank's room.
  void weigh(const std::string& written) {
    if (written.starts_with('*') || !names_.try_emplace(written).second) return;
    auto& name = names_[written];
    name.path = resolve_path(folder_, prefix_ + written);
    if (const auto file = identify_file(name.path)) {
      name.identity = file->identity;
      if (files_.try_emplace(file->identity).second) most_values_ += values_per_byte * file->size;
    }
  }

  const std::optional<Source>& get(const std::string& written) {
    const auto [entry, is_new] = sources_.try_emplace(written);
    if (is_new) entry->second = written.starts_with('*') ? oscillator(written.substr(1)) : read(written);
    return entry->second;
  }

  std::uint64_t size_in_bytes() const {
    std::set<const SampleData*> counted;
    std::uint64_t total = 0;
    for (const auto& [written, source] : sources_) {
      if (source && counted.insert(source->sample.get()).second) total += source->sample->size_in_bytes();
    }
    return total;
  }

 private:
  struct Name {
    std::string path;
    std::optional<FileIdentity> identity;  // none for a file that cannot be found
  };

  std::optional<Source> read(const std::string& written) {
    weigh(written);
    const auto& name = names_.at(written);
    const auto decoded = name.identity ? &files_.at(*name.identity) : nullptr;
    std::optional<Result<wav::WavData>> unknown;
    auto& file = decoded ? *decoded : unknown;
    if (!file) file = decode(name.path);
    if (!*file) {
      warnings_.push_back(fmt::format("{}: {}", written, file->error().message));
      return std::nullopt;
    }
    return Source{.sample = (*file)->sample,
                  .sample_rate = static_cast<float>((*file)->sample_rate),
                  .loop = (*file)->loop,
                  .root_key = (*file)->root_key};
  }

  // A sample that would take the bank past its room is skipped like any sample that cannot be read, and
  // leaves the room to the others, so that the bank plays what fits.
  Result<wav::WavData> decode(const std::string& path) {
    const auto left = most_values_ - std::min(most_values_, values_);
    auto file = wav::decode_any(path, static_cast<std::size_t>(std::min<std::uint64_t>(left, SIZE_MAX)));
    if (!file) return file;
    const auto values = file->sample->int16.size() + file->sample->float32.size();
    if (values > left) {
      return with_context(
          "decode", path,
          Result<wav::WavData>(fail("the bank's samples decode to more than {} values, {} for each byte of "
                                    "their files",
                                    most_values_, values_per_byte)));
    }
    values_ += values;
    return file;
  }

  std::string folder_;
  std::string prefix_;
  std::vector<std::string>& warnings_;
  std::map<std::string, Name> names_;
  std::map<FileIdentity, std::optional<Result<wav::WavData>>> files_;
  std::map<std::string, std::optional<Source>> sources_;
  std::uint64_t most_values_ = values_of_any_bank;
  std::uint64_t values_ = 0;
};

}  // namespace

Result<Instrument> load(std::string_view path) {
  auto document = ZOV_TRY(parse_file(path));
  auto& warnings = document.warnings;
  SampleCache samples(path::parent(path), document.control["default_path"], warnings);
  const auto offset = key_offset(document.control);

  for (const auto& opcodes : document.regions) {
    if (const auto written = opcodes.find("sample"); written != opcodes.end()) samples.weigh(written->second);
  }
  std::vector<Region> regions;
  std::size_t skipped = 0;
  for (const auto& opcodes : document.regions) {
    const auto written = opcodes.find("sample");
    if (written == opcodes.end()) continue;
    if (const auto& source = samples.get(written->second); !source) {
      ++skipped;
    } else if (auto region = make_region(opcodes, *source, offset)) {
      regions.push_back(std::move(*region));
    }
  }
  if (skipped > 0) {
    warnings.insert(warnings.begin(), fmt::format("{} region(s) skipped: sample not loaded", skipped));
  }
  if (regions.empty()) {
    return warnings.empty() ? fail("no playable regions")
                            : fail("no playable regions ({})", warnings.front());
  }

  auto instrument = one_preset_instrument(path, InstrumentKind::sfz, std::move(regions));
  instrument.sample_bytes = samples.size_in_bytes();
  instrument.warnings = std::move(warnings);
  return instrument;
}

}  // namespace zov::synth::sfz
