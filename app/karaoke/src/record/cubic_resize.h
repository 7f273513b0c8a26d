// Resizes a screen picture with the Catmull-Rom cubic (Keys, a = -0.5), the rows first.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zov::player {

// RGBA in and out; the alpha of the result is opaque.
std::vector<std::uint8_t> cubic_resize(std::span<const std::uint8_t> rgba, int width, int height,
                                       int new_width, int new_height);

}  // namespace zov::player
