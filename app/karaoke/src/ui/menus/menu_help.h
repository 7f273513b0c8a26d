// The hover help of the menus' entries.
#pragma once

#include <string_view>

namespace zov::player::ui {

// Thai in and Thai out. Empty for a label that has none.
std::string_view menu_help(std::string_view label);

}  // namespace zov::player::ui
