// Decoded audio is kept in 16 bits, at half the memory of floats.
#pragma once

#include <cstdint>

#include "zov_base/numeric.h"

namespace zov::synth {

inline std::int16_t to_int16(float value) {
  return static_cast<std::int16_t>(std::lrint(bounded(value * 32768, -32768, 32767)));
}

}  // namespace zov::synth
