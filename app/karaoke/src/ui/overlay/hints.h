// Key caps, and the rows of them that tell which keys work.
#pragma once

#include <span>
#include <string_view>

#include "zov_gui/painter.h"

namespace zov::player::ui {

struct KeyHint {
  std::string_view keys;
  std::string_view does;  // in Thai
};

// A key cap that ends at `right_center`; gives its box.
gui::Rect hint_text(const gui::Painter& painter, gui::Vec2 right_center, std::string_view keys);
// Caps and descriptions, from the left: each cap ends its keys' width past where its pair starts, and the
// next pair starts `gap` after the description.
void paint_key_hints(const gui::Painter& painter, gui::Vec2 left_center, std::span<const KeyHint> hints,
                     float gap);

}  // namespace zov::player::ui
