// A colour as the data files hold it.
#pragma once

#include <array>
#include <cstdint>

namespace zov::config {

using Rgb = std::array<std::uint8_t, 3>;  // red, green, blue

}  // namespace zov::config
