// How a drum sample is played, and what sets the three variants of a kit apart.
#pragma once

#include "zov_synth/instrument/drum_map.h"
#include "zov_synth/instrument/wav.h"

namespace zov::synth::drumkit {

inline constexpr std::size_t variant_count = 3;

// Plays the whole sample on one key, at the pitch it was recorded at.
Region drum_region(const wav::WavData& sound, int key);
// The same for a file chosen for a whole piece. One tom file serves several toms, so it follows the key.
Region piece_region(const wav::WavData& sound, int key);

// Cents by which a variant detunes the piece of this key.
float variant_tuning(int key, std::size_t variant);
// Makes the closed, pedal and open hi-hat cut each other off.
void choke_hi_hat(Region& region);

// Adds the regions of the fallback's lowest drum program that lie wholly on keys still silent.
void fill_silent_keys(std::vector<Region>& regions, const Instrument& fallback);

}  // namespace zov::synth::drumkit
