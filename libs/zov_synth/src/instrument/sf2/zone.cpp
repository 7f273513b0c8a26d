/*
 * Builds zones from the stored tables and combines those of a preset with those of an instrument.
 * read_zones copies the global zone for each local bag and applies the bag's records to the copy;
 * `under` then adds a preset zone to an instrument zone. Because it adds, preset zones start from
 * zeros and instrument zones from working defaults. reading_before and reading_of tell what
 * read_zones would read, without building zones.
 */
#include "instrument/sf2/zone.h"

#include <algorithm>

#include "instrument/sf2/modulators.h"

namespace zov::synth::sf2 {
namespace {

// Real banks give a zone a handful. The limit keeps a damaged bank, whose zones could each list thousands,
// from taking minutes to combine them.
constexpr std::size_t most_modulators = 16;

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

// The records of one bag, which run up to the next bag's first or, for the last bag, to the end of the table.
template <class Record>
std::span<const Record> records_of(const std::vector<std::uint16_t>& firsts,
                                   const std::vector<Record>& records, std::size_t bag) {
  const auto count = records.size();
  // The indexes come from the file, so they are held to the table. With 10 records, a bag from 8
  // to 50 gets records 8 and 9, and one from 8 back to 3 gets none.
  const auto end = bag + 1 < firsts.size() ? std::min<std::size_t>(firsts[bag + 1], count) : count;
  if (bag >= firsts.size() || firsts[bag] >= end) return {};
  return std::span(records).subspan(firsts[bag], end - firsts[bag]);
}

}  // namespace

// Values other than the two ranges stay 0, so that adding them changes nothing. Defaults do not
// count as set: is_set stays false until `apply` runs.
Zone Zone::preset_defaults() {
  Zone zone;
  for (const auto gen : ranges) zone.set_range(gen, {0, 127});
  return zone;
}

Zone Zone::instrument_defaults() {
  auto zone = preset_defaults();
  // A time of 0 timecents would be a whole second; -12000 is about a millisecond.
  for (const auto gen : times) zone.values_[index(gen)] = instant_timecents;
  zone.values_[index(Gen::cutoff)] = filter_open_cents;
  zone.values_[index(Gen::scale_tuning)] = 100;
  // Lies outside the keys 0 to 127, so it cannot be taken for a stated key 0.
  zone.values_[index(Gen::root_key)] = -1;
  return zone;
}

// The low byte is the lower bound: 36 to 60 is stored as 60 * 256 + 36 = 15396. The casts pick out
// bits, so a negative stored value still gives the right bytes.
Zone::Range Zone::range(Gen gen) const {
  const auto packed = (*this)[gen];
  return {.low = static_cast<std::uint8_t>(packed), .high = static_cast<std::uint8_t>(packed >> 8)};
}

void Zone::apply(Generator generator) {
  if (generator.op >= generator_count) return;
  // Every amount is stored as signed, and `target` undoes this for indexes: 40000 is kept as
  // -25536 and comes back as 40000.
  values_[generator.op] = static_cast<std::int16_t>(generator.amount);
  set_.set(generator.op);
}

// Only the modulators that the engine follows are kept; the others could neither replace nor add to those.
void Zone::apply(const Modulator& modulator) {
  if (!note_modulation(modulator)) return;
  const auto same = std::ranges::find_if(modulators_, [&](const auto& m) { return m.same_as(modulator); });
  // A replacement goes through even when the list is full; only a new modulator is dropped then.
  if (same != modulators_.end()) {
    *same = modulator;
  } else if (modulators_.size() < most_modulators) {
    modulators_.push_back(modulator);
  }
}

// A preset's modulator adds its amount to the instrument's same one, as its generators add to theirs.
std::optional<Zone> Zone::under(const Zone& preset) const {
  Zone sum;
  // This also adds values for which a sum means nothing, such as packed ranges and sample offsets.
  // The two loops at the end overwrite those, so they must stay after it.
  std::ranges::transform(values_, preset.values_, sum.values_.begin(), std::plus{});
  sum.set_ = set_ | preset.set_;
  sum.modulators_ = modulators_;
  for (const auto& added : preset.modulators_) {
    const auto same = std::ranges::find_if(sum.modulators_, [&](const auto& m) { return m.same_as(added); });
    if (same != sum.modulators_.end()) {
      same->amount += added.amount;
    } else if (sum.modulators_.size() < most_modulators) {
      sum.modulators_.push_back(added);
    }
  }
  for (const auto gen : instrument_only) sum.values_[index(gen)] = (*this)[gen];
  for (const auto gen : ranges) {
    // Keys 36 to 60 under a preset's 48 to 127 leave 48 to 60. Keys 36 to 40 would leave 48 to 40,
    // which is empty, so the pair makes no zone.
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
    const auto generators = records_of(table.first_generator_of_bag, table.generators, bag);
    // The target counts only as the last generator of its bag. A bag without it is the global zone
    // if it comes first, and is skipped otherwise.
    const bool is_local = !generators.empty() && Gen{generators.back().op} == target;
    if (!is_local && bag != first_bag) continue;
    // Copies the global zone as it stands, which is complete by now because only the first bag can
    // change it. The reference lasts until the next emplace_back, which may move the zones.
    auto& zone = is_local ? zones.emplace_back(global) : global;
    for (const auto generator : generators) zone.apply(generator);
    for (const auto& modulator : records_of(table.first_modulator_of_bag, table.modulators, bag)) {
      zone.apply(modulator);
    }
  }
  return zones;
}

std::vector<std::uint64_t> reading_before(const ZoneTable& table) {
  const auto bags = table.first_generator_of_bag.size();
  std::vector<std::uint64_t> before(bags + 1);
  for (std::size_t bag = 0; bag < bags; ++bag) {
    // The 1 stands for the bag itself, so empty bags cost something too. Bags with 3 generators
    // and 1 modulator, then 2 generators, give 0, 5, 8.
    before[bag + 1] = before[bag] + 1 +
                      records_of(table.first_generator_of_bag, table.generators, bag).size() +
                      records_of(table.first_modulator_of_bag, table.modulators, bag).size();
  }
  return before;
}

// `before` must not be empty. With 0, 5, 8, bags 1 up to 9 are held to 1 up to 2 and cost 3; a
// reversed range costs 0, as read_zones reads nothing there.
std::uint64_t reading_of(std::span<const std::uint64_t> before, std::size_t first_bag, std::size_t end_bag) {
  const auto last = before.size() - 1;
  first_bag = std::min(first_bag, last);
  end_bag = std::min(end_bag, last);
  return first_bag < end_bag ? before[end_bag] - before[first_bag] : 0;
}

}  // namespace zov::synth::sf2
