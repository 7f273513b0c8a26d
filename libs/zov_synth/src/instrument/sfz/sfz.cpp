#include "zov_synth/instrument/sfz.h"

#include <set>

#include "instrument/files.h"
#include "instrument/sfz/opcodes.h"
#include "instrument/sfz/waveform.h"
#include "zov_base/file.h"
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

// Loads each sample once, and reports each that fails once, however many regions name it. A file is
// decoded once however many ways it is written ("a.wav", "/a.wav", "x/../a.wav"), or a short bank could
// hold one large file many times over.
class SampleCache {
 public:
  SampleCache(std::string_view folder, std::string prefix, std::vector<std::string>& warnings)
      : folder_(folder), prefix_(std::move(prefix)), warnings_(warnings) {}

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
  std::optional<Source> read(const std::string& written) {
    const auto path = resolve_path(folder_, prefix_ + written);
    const auto [decoded, is_new] = files_.try_emplace(resolved_path(path));
    if (is_new) decoded->second = wav::decode_any(path);
    const auto& file = decoded->second;
    if (!file) {
      warnings_.push_back(fmt::format("{}: {}", written, file.error().message));
      return std::nullopt;
    }
    return Source{.sample = file->sample,
                  .sample_rate = static_cast<float>(file->sample_rate),
                  .loop = file->loop,
                  .root_key = file->root_key};
  }

  std::string folder_;
  std::string prefix_;
  std::vector<std::string>& warnings_;
  std::map<std::string, std::optional<Source>> sources_;
  std::map<std::string, Result<wav::WavData>> files_;
};

}  // namespace

Result<Instrument> load(std::string_view path) {
  auto document = ZOV_TRY(parse_file(path));
  auto& warnings = document.warnings;
  SampleCache samples(path::parent(path), document.control["default_path"], warnings);
  const auto offset = key_offset(document.control);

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
