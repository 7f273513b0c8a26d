// Keys and chords as the user reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zov::player {

// "Am" raised by 1 is "Bbm": sharps or flats, as that key is usually spelled. Nothing unless it begins A to
// G.
std::optional<std::string> transpose_name(std::string_view name, int semitones);
// "+2", "0", "-3".
std::string fmt_signed(int number);

}  // namespace zov::player
