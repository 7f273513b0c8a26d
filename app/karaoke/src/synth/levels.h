// The scales on which the master volume and the meters are shown.
#pragma once

#include "zov_base/numeric.h"

namespace zov::player {

inline constexpr float unity_volume = 0.8f;
inline constexpr float muted_volume = 0.001f;  // and below: the sound is off
inline constexpr float silence_db = -120;

// A volume runs from 0 to 1, and its gain is the square of its ratio to unity.
inline float volume_db(float volume) {
  return volume > muted_volume ? 2 * gain_to_db(volume / unity_volume) : silence_db;
}

// How much of a meter a linear peak lights, from 0 to 1.
inline float meter_fraction(float peak) {
  constexpr float empty_db = -48;
  constexpr float full_db = 6;
  return peak > 0 ? bounded((gain_to_db(peak) - empty_db) / (full_db - empty_db), 0, 1) : 0;
}

}  // namespace zov::player
