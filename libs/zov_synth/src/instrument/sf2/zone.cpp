#include "instrument/sf2/zone.h"

#include <algorithm>

namespace zov::synth::sf2 {
namespace {

constexpr Gen ranges[] = {Gen::key_range, Gen::velocity_range};

constexpr Gen times[] = {
    Gen::mod_lfo_delay,  Gen::vib_lfo_delay, Gen::mod_env_delay,   Gen::mod_env_attack,
    Gen::mod_env_hold,   Gen::mod_env_decay, Gen::mod_env_release, Gen::vol_env_delay,
    Gen::vol_env_attack, Gen::vol_env_hold,  Gen::vol_env_decay,   Gen::vol_env_release,
};

// A preset adds its value to every generator but these.
constexpr Gen instrument_only[] = {
    Gen::start_offset,
    Gen::end_offset,
    Gen::loop_start_offset,
    Gen::loop_end_offset,
    Gen::start_coarse_offset,
    Gen::end_coarse_offset,
    Gen::loop_start_coarse_offset,
    Gen::loop_end_coarse_offset,
    Gen::sample,
    Gen::sample_modes,
    Gen::exclusive_class,
    Gen::root_key,
};

std::span<const Generator> generators_of(const ZoneTable& table, std::size_t bag) {
  const auto& firsts = table.first_generator_of_bag;
  const auto count = table.generators.size();
  const auto end = bag + 1 < firsts.size() ? std::min<std::size_t>(firsts[bag + 1], count) : count;
  if (firsts[bag] >= end) return {};
  return std::span(table.generators).subspan(firsts[bag], end - firsts[bag]);
}

}  // namespace

Zone Zone::preset_defaults() {
  Zone zone;
  for (const auto gen : ranges) zone.set_range(gen, {0, 127});
  return zone;
}

Zone Zone::instrument_defaults() {
  auto zone = preset_defaults();
  for (const auto gen : times) zone.values_[index(gen)] = instant_timecents;
  zone.values_[index(Gen::cutoff)] = filter_open_cents;
  zone.values_[index(Gen::scale_tuning)] = 100;
  zone.values_[index(Gen::root_key)] = -1;
  return zone;
}

Zone::Range Zone::range(Gen gen) const {
  const auto packed = (*this)[gen];
  return {.low = static_cast<std::uint8_t>(packed), .high = static_cast<std::uint8_t>(packed >> 8)};
}

void Zone::apply(Generator generator) {
  if (generator.op >= generator_count) return;
  values_[generator.op] = static_cast<std::int16_t>(generator.amount);
  set_.set(generator.op);
}

std::optional<Zone> Zone::under(const Zone& preset) const {
  Zone sum;
  std::ranges::transform(values_, preset.values_, sum.values_.begin(), std::plus{});
  sum.set_ = set_ | preset.set_;
  for (const auto gen : instrument_only) sum.values_[index(gen)] = (*this)[gen];
  for (const auto gen : ranges) {
    const Range shared{.low = std::max(range(gen).low, preset.range(gen).low),
                       .high = std::min(range(gen).high, preset.range(gen).high)};
    if (shared.high < shared.low) return std::nullopt;
    sum.set_range(gen, shared);
  }
  return sum;
}

std::vector<Zone> read_zones(const ZoneTable& table, std::size_t first_bag, std::size_t end_bag, Gen target,
                             const Zone& defaults) {
  std::vector<Zone> zones;
  auto global = defaults;
  for (auto bag = first_bag; bag < std::min(end_bag, table.first_generator_of_bag.size()); ++bag) {
    const auto generators = generators_of(table, bag);
    const bool is_local = !generators.empty() && Gen{generators.back().op} == target;
    if (!is_local && bag != first_bag) continue;
    auto& zone = is_local ? zones.emplace_back(global) : global;
    for (const auto generator : generators) zone.apply(generator);
  }
  return zones;
}

}  // namespace zov::synth::sf2
