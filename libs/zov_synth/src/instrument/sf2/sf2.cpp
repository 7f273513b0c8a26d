#include "zov_synth/instrument/sf2.h"

#include "instrument/files.h"
#include "instrument/sf2/resolve.h"
#include "instrument/sf2/sample_pool.h"
#include "zov_base/thread.h"
#include "zov_base/unicode.h"
#include "zov_media/vorbis.h"
#include "zov_sfpack/sfpack.h"

namespace zov::synth::sf2 {
namespace {

// Zones multiply: each zone of a preset is laid over every zone of its instrument, and damaged indexes can
// have many presets or instruments read one long run of bags, generators and modulators again and again. So a
// file of a few kilobytes could ask for more regions than memory holds, or for hours of reading. Large real
// banks make some ten thousand regions from under 200,000 records read, and one region from every 17 to 100
// bytes of their tables (MuseScore's General and TimGM6mb): a region for each byte, beside some that any
// bank may have, leaves room for many presets that share their instruments.
constexpr std::size_t regions_of_any_bank = 16'384;
constexpr std::size_t most_regions = 1'000'000;
constexpr std::uint64_t most_records_read = 8'000'000;

std::size_t most_regions_of(const Tables& tables) {
  return std::min(most_regions, regions_of_any_bank + tables.table_bytes);
}

std::vector<Zone> zones_of_preset(const Tables& tables, std::size_t preset) {
  return read_zones(tables.preset_zones, tables.presets[preset].first_bag,
                    tables.presets[preset + 1].first_bag, Gen::instrument, Zone::preset_defaults());
}

std::vector<Zone> zones_of_instrument(const Tables& tables, std::size_t instrument) {
  const auto& first_bags = tables.first_bag_of_instrument;
  if (instrument + 1 >= first_bags.size()) return {};
  return read_zones(tables.instrument_zones, first_bags[instrument], first_bags[instrument + 1], Gen::sample,
                    Zone::instrument_defaults());
}

void add_regions(std::vector<Region>& regions, const Tables& tables, const Zone& preset_zone,
                 const SharedSample& pool) {
  for (const auto& instrument_zone : zones_of_instrument(tables, preset_zone.target(Gen::instrument))) {
    const auto sample = instrument_zone.target(Gen::sample);
    if (sample >= tables.samples.size() || tables.samples[sample].is_rom()) continue;
    const auto zone = instrument_zone.under(preset_zone);
    if (!zone) continue;
    if (auto region = resolve(*zone, tables.samples[sample], pool)) regions.push_back(std::move(*region));
  }
}

Result<std::vector<Preset>> make_presets(const Tables& tables, const SharedSample& pool) {
  std::vector<Preset> presets;
  std::size_t region_count = 0;
  const auto preset_reading = reading_before(tables.preset_zones);
  const auto instrument_reading = reading_before(tables.instrument_zones);
  const auto& instrument_bags = tables.first_bag_of_instrument;
  std::uint64_t records_read = 0;
  const auto most = most_regions_of(tables);
  const auto may_read = [&](std::span<const std::uint64_t> before, std::size_t first_bag,
                            std::size_t end_bag) {
    records_read += reading_of(before, first_bag, end_bag);
    return records_read <= most_records_read;
  };
  for (std::size_t index = 0; index + 1 < tables.presets.size(); ++index) {
    const auto& header = tables.presets[index];
    Preset preset{.name = header.name,
                  .bank = header.bank,
                  .program = static_cast<std::uint8_t>(std::min<int>(header.program, 127))};
    if (!may_read(preset_reading, header.first_bag, tables.presets[index + 1].first_bag)) {
      return fail("SoundFont has too many zones");
    }
    for (const auto& zone : zones_of_preset(tables, index)) {
      const auto instrument = zone.target(Gen::instrument);
      if (instrument + 1 < instrument_bags.size() &&
          !may_read(instrument_reading, instrument_bags[instrument], instrument_bags[instrument + 1])) {
        return fail("SoundFont has too many zones");
      }
      add_regions(preset.regions, tables, zone, pool);
      if (region_count + preset.regions.size() > most) return fail("SoundFont has too many zones");
    }
    if (preset.regions.empty()) continue;
    preset.regions.shrink_to_fit();
    region_count += preset.regions.size();
    presets.push_back(std::move(preset));
  }
  if (presets.empty()) return fail("no playable presets");
  std::ranges::stable_sort(presets, {}, [](const Preset& p) { return std::pair(p.bank, p.program); });
  return presets;
}

}  // namespace

Result<Instrument> parse(Bytes file, std::string_view path) {
  const auto held = std::make_shared<const Bytes>(std::move(file));
  auto tables = ZOV_TRY(read_tables(*held));
  const auto pool = ZOV_TRY(make_sample_pool(held, tables));
  auto presets = ZOV_TRY(make_presets(tables, pool));
  return Instrument{.name = tables.name.empty() ? name_from_path(path) : tables.name,
                    .path = std::string(path),
                    .presets = std::move(presets),
                    .sample_bytes = pool->size_in_bytes(),
                    .kind = InstrumentKind::sound_font};
}

Result<> check(ByteSpan file) {
  auto tables = ZOV_TRY(read_tables(file));
  ZOV_TRY(make_presets(tables, ZOV_TRY(measure_sample_pool(tables))));
  return {};
}

Result<Instrument> open(std::string_view path) {
  // A SoundFont 3 bank's samples wait for their decoder's libraries, which take about as long to load as the
  // file takes to read: they load meanwhile.
  if (path.ends_with(".sf3") || path.ends_with(".SF3")) {
    (void)start_worker("decoder-load", media::VorbisDecoder::load_libraries);
  }
  auto file = ZOV_TRY(read_source(path));
  return with_context("parse", path, parse(std::move(file), path));
}

Result<Instrument> open_bank(std::string_view path) {
  auto bank = sfpack::open(ZOV_TRY(read_source(path)));
  if (!bank) return fail("{}: {}", path, bank.error().message);
  auto instrument = with_context("parse", path, parse(std::move(bank->payload), path));
  if (instrument && !is_blank(bank->info.name)) instrument->name = trim(bank->info.name);
  return instrument;
}

}  // namespace zov::synth::sf2
