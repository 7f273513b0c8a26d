// Where a text may be cut, by ICU's rules. Offsets are bytes, rising, without 0 and with the text's end.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zov::gui {

enum class Boundary {
  cluster,
  word,  // Thai and Lao by dictionary
  line,
};

std::vector<std::uint32_t> boundaries(std::string_view text, Boundary kind);

}  // namespace zov::gui
