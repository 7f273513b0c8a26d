#include "instrument/int16.h"

#include <algorithm>
#include <bit>

namespace zov::synth {

// A large bank sends a hundred million values through here, so the loop is one that compiles to vector code.
// Floats next to 384 lie 2^-15 apart: adding it rounds, and leaves the result in the low bits.
void convert_to_int16(std::span<const float> values, std::span<std::int16_t> out) {
  constexpr float bias = 384;
  constexpr auto zero = std::bit_cast<std::int32_t>(bias);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto bits = std::bit_cast<std::int32_t>(values[i] + bias);
    out[i] = static_cast<std::int16_t>(std::clamp(bits, zero + INT16_MIN, zero + INT16_MAX) - zero);
  }
}

}  // namespace zov::synth
