// The pictures of instruments that the windows and the phone show, held inside the program as PNG files of
// 64 x 64 pixels. A strip, a button or a row names its picture; nothing here decodes or draws.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "zov_base/bytes.h"

namespace zov::player {

inline constexpr std::size_t instrument_picture_count = 122;

// In the order in which the set lists them.
extern const std::array<std::string_view, instrument_picture_count> instrument_picture_names;

// The PNG file of a picture; nothing for a name that the set does not hold.
std::optional<ByteSpan> instrument_picture(std::string_view name);
ByteSpan instrument_picture(std::size_t index);

}  // namespace zov::player
