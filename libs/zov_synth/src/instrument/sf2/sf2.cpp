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

// Zones multiply, so a few damaged indexes could ask for more regions than memory holds, or have every zone
// of a preset look through thousands of instrument zones that make nothing. Large real banks have some ten
// thousand regions, made from about as many pairs of zones.
constexpr std::size_t most_regions = 1'000'000;
constexpr std::size_t most_zone_pairs = 2'000'000;

std::vector<Zone> zones_of_preset(const Tables& tables, std::size_t preset) {
  return read_zones(tables.preset_zones, tables.presets[preset].first_bag,
                    tables.presets[preset + 1].first_bag, Gen::instrument, Zone::preset_defaults());
}

std::size_t zone_count_of_instrument(const Tables& tables, std::size_t instrument) {
  const auto& first_bags = tables.first_bag_of_instrument;
  if (instrument + 1 >= first_bags.size() || first_bags[instrument + 1] < first_bags[instrument]) return 0;
  return first_bags[instrument + 1] - first_bags[instrument];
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
  std::size_t zone_pairs = 0;
  for (std::size_t index = 0; index + 1 < tables.presets.size(); ++index) {
    const auto& header = tables.presets[index];
    Preset preset{.name = header.name,
                  .bank = header.bank,
                  .program = static_cast<std::uint8_t>(std::min<int>(header.program, 127))};
    for (const auto& zone : zones_of_preset(tables, index)) {
      zone_pairs += zone_count_of_instrument(tables, zone.target(Gen::instrument));
      if (zone_pairs > most_zone_pairs) return fail("SoundFont has too many zones");
      add_regions(preset.regions, tables, zone, pool);
      if (region_count + preset.regions.size() > most_regions) return fail("SoundFont has too many zones");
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
