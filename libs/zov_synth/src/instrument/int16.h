// Decoded audio is kept in 16 bits, at half the memory of floats.
#pragma once

#include <cstdint>
#include <span>

namespace zov::synth {

// Rounds and clips. `out` is as long as `values`.
void convert_to_int16(std::span<const float> values, std::span<std::int16_t> out);

}  // namespace zov::synth
