// A note's own chance values. They are a hash of its channel, key and start, so they stay the same when
// other notes change.
#pragma once

#include "zov_base/numeric.h"
#include "zov_synth/midi/notes.h"

namespace zov::synth::human {

// What a value is drawn for. Changing a number changes how every song is played.
enum class Draw : std::uint64_t {
  timing = 2,
  behind_kick = 3,
  velocity = 4,
  ending = 6,
  spread = 8,
  shortening = 10,
  scoop_after_rest = 12,
  scoop = 14,
  scoop_depth = 16,
  vibrato_rate = 18,
};

class Dice {
 public:
  explicit Dice(const MidiNote& note)
      : seed_((std::uint64_t{note.channel} << 48 | std::uint64_t{note.key} << 40) ^
              round_to<std::uint64_t>(note.start * 1000)) {}

  // Evenly from 0 up to 1.
  double uniform(Draw draw) const { return hash(static_cast<std::uint64_t>(draw)); }
  // From -1 to 1, most often near 0.
  double centred(Draw draw) const { return uniform(draw) + hash(static_cast<std::uint64_t>(draw) + 101) - 1; }

 private:
  // The mixing rounds of SplitMix64.
  double hash(std::uint64_t stream) const {
    auto z = seed_ + stream * 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<double>(z >> 40) * 0x1p-24;
  }

  std::uint64_t seed_;
};

}  // namespace zov::synth::human
