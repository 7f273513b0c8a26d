// The button that submenu entries and combo boxes are made of, and the small marks on stock widgets.
#pragma once

#include "zov_gui/widgets.h"

namespace zov::gui {

enum class Mark : std::uint8_t { none, points_right, points_down };
// The room a mark takes at a button's right end.
inline constexpr float mark_width = 16;

// A button with a chevron at its right end.
Response marked_button(Ui& ui, std::string_view text, const Button& button, Mark mark, Id id = {});
// In a menu, how far other widgets are indented to line up with the entries' texts.
float entry_indent(const Ui& ui);
// The empty part of a rail, a fader or a knob's turn, which shows on a field as on a card.
inline Color groove_color(const Style& style) {
  return mix(style.idle.fill, style.text, 0.1f);
}
// It points right at 0 and down at 1.
void paint_chevron(const Painter& painter, Vec2 center, float turn, Color color);

}  // namespace zov::gui
