#include "ui/overlay/hints.h"

#include "ui/kit.h"

namespace zov::player::ui {
namespace {

constexpr float cap_height = 20;
constexpr float cap_font = 11;

gui::Rect paint_cap(const gui::Painter& painter, gui::Vec2 right_center, const gui::TextLayout& text) {
  const auto cap = gui::Rect::anchored(right_center, gui::Anchor::right_center,
                                       {std::max(text.width() + 10, cap_height), cap_height});
  painter.outline(cap, 0, {1, palette().line});
  painter.text(cap.center(), gui::Anchor::center, text, palette().dim);
  return cap;
}

}  // namespace

gui::Rect hint_text(const gui::Painter& painter, gui::Vec2 right_center, std::string_view keys) {
  return paint_cap(painter, right_center, painter.layout(key_text(keys), cap_font));
}

void paint_key_hints(const gui::Painter& painter, gui::Vec2 left_center, std::span<const KeyHint> hints,
                     float gap) {
  gui::Vec2 at = left_center;
  for (const KeyHint& hint : hints) {
    // The cap ends one key text's width on, so that its padding reaches back into the gap before it.
    const gui::TextLayout keys = painter.layout(key_text(hint.keys), cap_font);
    at.x = paint_cap(painter, {at.x + keys.width(), at.y}, keys).right() + 6;
    at.x = painter.text(at, gui::Anchor::left_center, tr(hint.does), 12, palette().dim).right() + gap;
  }
}

}  // namespace zov::player::ui
