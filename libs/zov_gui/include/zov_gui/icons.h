// Every icon of the suite. An icon is a character, and is drawn like any other text in any family.
#pragma once

#include <string_view>

namespace zov::icon {

// Each name views a string literal, which lives as long as the program, so an icon can be kept or
// passed on without a copy. The code points lie in Unicode's private use area (U+E000 to U+F8FF),
// where no standard gives them a picture: the font must hold a glyph at that very number.
inline constexpr std::string_view arrow_down = "\uE042";
inline constexpr std::string_view arrow_up = "\uE04A";
inline constexpr std::string_view check = "\uE06C";
inline constexpr std::string_view chevron_left = "\uE06E";
inline constexpr std::string_view chevron_right = "\uE06F";
inline constexpr std::string_view clock = "\uE087";
// The list runs by name, not by code point: U+E1B2 stands here between U+E087 and U+E09A. Don't
// take neighbours for a numeric range.
inline constexpr std::string_view close = "\uE1B2";
// `zov::gui` has a namespace of this same name, so keep the `icon::` prefix where both are in
// reach.
inline constexpr std::string_view command = "\uE09A";
inline constexpr std::string_view copy = "\uE09E";
inline constexpr std::string_view corner_down_left = "\uE0A1";
inline constexpr std::string_view database = "\uE0AD";
inline constexpr std::string_view drum = "\uE55D";
inline constexpr std::string_view external_link = "\uE0B9";
inline constexpr std::string_view file_music = "\uE55E";
inline constexpr std::string_view folder_open = "\uE247";
inline constexpr std::string_view folder_plus = "\uE0D9";
inline constexpr std::string_view gallery_vertical = "\uE4D1";
inline constexpr std::string_view guitar = "\uE55F";
inline constexpr std::string_view headphones = "\uE0F1";
inline constexpr std::string_view image = "\uE0F6";
inline constexpr std::string_view images = "\uE5C4";
inline constexpr std::string_view info = "\uE0F9";
// The highest code point here, so a glyph range loaded for these icons must reach U+E700.
inline constexpr std::string_view instruments = "\uE700";
inline constexpr std::string_view keyboard = "\uE284";
inline constexpr std::string_view keyboard_music = "\uE560";
inline constexpr std::string_view list_music = "\uE2E0";
inline constexpr std::string_view list_plus = "\uE23F";
inline constexpr std::string_view list_start = "\uE2E1";
inline constexpr std::string_view list_x = "\uE240";
inline constexpr std::string_view loader = "\uE10A";
inline constexpr std::string_view lock = "\uE10B";
inline constexpr std::string_view maximize = "\uE112";
inline constexpr std::string_view metronome = "\uE6BC";
inline constexpr std::string_view mic_off = "\uE119";
inline constexpr std::string_view minimize = "\uE11A";
inline constexpr std::string_view minus = "\uE11C";
inline constexpr std::string_view monitor = "\uE11D";
inline constexpr std::string_view monitor_off = "\uE1DC";
// An `Id` made from an icon hashes its bytes, so a button that swaps this for `play` needs a name
// of its own to keep one id.
inline constexpr std::string_view pause = "\uE12E";
inline constexpr std::string_view play = "\uE13C";
inline constexpr std::string_view plus = "\uE13D";
inline constexpr std::string_view power = "\uE140";
inline constexpr std::string_view refresh = "\uE145";
inline constexpr std::string_view rotate_ccw = "\uE148";
inline constexpr std::string_view rows = "\uE439";
inline constexpr std::string_view search = "\uE151";
inline constexpr std::string_view settings = "\uE154";
inline constexpr std::string_view shuffle = "\uE15E";
inline constexpr std::string_view skip_forward = "\uE160";
inline constexpr std::string_view sliders = "\uE162";
inline constexpr std::string_view sparkles = "\uE412";
inline constexpr std::string_view star = "\uE176";
inline constexpr std::string_view star_off = "\uE2B0";
inline constexpr std::string_view stop = "\uE167";
inline constexpr std::string_view trash = "\uE18E";
inline constexpr std::string_view tv = "\uE195";
inline constexpr std::string_view type = "\uE198";
inline constexpr std::string_view undo = "\uE2A1";
inline constexpr std::string_view volume = "\uE1AB";
// One character but three bytes in UTF-8: U+E193 is EE 86 93, so `size()` gives 3.
inline constexpr std::string_view warning = "\uE193";

}  // namespace zov::icon
