// The languages of the interface, in the order of the translation tables.
#pragma once

#include <cstdint>

namespace zov::config {

enum class Lang : std::uint8_t { thai, english, lao };

}  // namespace zov::config
