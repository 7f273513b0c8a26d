// A SoundFont zone as the values of its generators and its modulators, and how a preset's zone combines with
// an instrument's.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <span>

#include "instrument/sf2/tables.h"

namespace zov::synth::sf2 {

// The generators that have an effect here, by their numbers in the SoundFont standard.
enum class Gen : std::uint16_t {
  start_offset = 0,
  end_offset = 1,
  loop_start_offset = 2,
  loop_end_offset = 3,
  start_coarse_offset = 4,
  mod_lfo_to_pitch = 5,
  vib_lfo_to_pitch = 6,
  mod_env_to_pitch = 7,
  cutoff = 8,
  resonance = 9,
  mod_lfo_to_cutoff = 10,
  mod_env_to_cutoff = 11,
  end_coarse_offset = 12,
  mod_lfo_to_volume = 13,
  pan = 17,
  mod_lfo_delay = 21,
  mod_lfo_freq = 22,
  vib_lfo_delay = 23,
  vib_lfo_freq = 24,
  mod_env_delay = 25,
  mod_env_attack = 26,
  mod_env_hold = 27,
  mod_env_decay = 28,
  mod_env_sustain = 29,
  mod_env_release = 30,
  vol_env_delay = 33,
  vol_env_attack = 34,
  vol_env_hold = 35,
  vol_env_decay = 36,
  vol_env_sustain = 37,
  vol_env_release = 38,
  key_to_vol_env_hold = 39,
  key_to_vol_env_decay = 40,
  instrument = 41,
  key_range = 43,
  velocity_range = 44,
  loop_start_coarse_offset = 45,
  attenuation = 48,
  loop_end_coarse_offset = 50,
  coarse_tune = 51,
  fine_tune = 52,
  sample = 53,
  sample_modes = 54,
  scale_tuning = 56,
  exclusive_class = 57,
  root_key = 58,
};

inline constexpr int filter_open_cents = 13500;
inline constexpr int instant_timecents = -12000;

class Zone {
 public:
  struct Range {
    std::uint8_t low = 0;
    std::uint8_t high = 0;
  };

  static Zone preset_defaults();
  static Zone instrument_defaults();

  int operator[](Gen gen) const { return values_[index(gen)]; }
  bool is_set(Gen gen) const { return set_[index(gen)]; }
  Range range(Gen gen) const;
  // The instrument or the sample that the zone plays.
  std::size_t target(Gen gen) const { return static_cast<std::uint16_t>((*this)[gen]); }

  std::span<const Modulator> modulators() const { return modulators_; }

  void apply(Generator generator);
  // Replaces the same modulator, as a zone's own replaces its global zone's.
  void apply(const Modulator& modulator);
  // This instrument zone as a preset zone plays it; nothing when they share no key or no velocity.
  std::optional<Zone> under(const Zone& preset) const;

 private:
  static constexpr std::size_t generator_count = 61;
  static constexpr std::size_t index(Gen gen) { return static_cast<std::size_t>(gen); }
  void set_range(Gen gen, Range range) { values_[index(gen)] = range.low | range.high << 8; }

  std::array<int, generator_count> values_{};
  std::bitset<generator_count> set_;
  std::vector<Modulator> modulators_;
};

// The zones in bags `first_bag` up to `end_bag` that end with a `target` generator, each laid over the
// global zone, which a first bag without such a generator makes out of `defaults`.
std::vector<Zone> read_zones(const ZoneTable& table, std::size_t first_bag, std::size_t end_bag, Gen target,
                             const Zone& defaults);

// What `read_zones` reads before each bag: the bags, their generators and their modulators, so that reading
// bags `first` up to `end` costs the difference of the two counts (see `reading_of`). One more than the bags.
std::vector<std::uint64_t> reading_before(const ZoneTable& table);
std::uint64_t reading_of(std::span<const std::uint64_t> before, std::size_t first_bag, std::size_t end_bag);

}  // namespace zov::synth::sf2
