// Turns a quantised song into one that sounds played by people: loosened timing, shaped velocities, strums,
// phrases and vibrato. The same song and amounts always give the same performance.
#pragma once

#include "zov_synth/midi/notes.h"

namespace zov::synth::human {

enum class Family : std::uint8_t { guitar, bass, keys, drums, strings, winds, synth, percussion };

// In the order of `Family`: 0 plays as written, 1 is the full effect.
using Amounts = std::array<float, 8>;

// Nothing when no note would change. Too slow for the audio thread.
std::optional<Smf> humanize(const Smf& song, const Amounts& amounts);

struct Kick {
  double time = 0;    // as written
  double offset = 0;  // seconds by which the drummer misses it
};

std::vector<Kick> kick_jitter(std::span<const MidiNote> notes, float drums_amount);

// Where in the beat the cymbals put the second eighth: 0.5 (straight), 0.58 or 0.667 (triplets).
// `beat_seconds` serves when there are fewer than two `beats`.
float swing_ratio(std::span<const MidiNote> notes, std::span<const double> beats, double beat_seconds);

}  // namespace zov::synth::human
