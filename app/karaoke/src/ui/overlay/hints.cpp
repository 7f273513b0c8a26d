/*
 * Paints key caps, singly or in a row with descriptions. Both ways go through one painter of caps,
 * which returns the box it drew; a row uses that box to find where the next text begins.
 */
#include "ui/overlay/hints.h"

#include "ui/kit.h"

namespace zov::player::ui {
namespace {

constexpr float cap_height = 20;
constexpr float cap_text_size = 11;

gui::Rect paint_cap(const gui::Painter& painter, gui::Vec2 at, gui::Anchor anchor, std::string_view keys) {
  const gui::TextLayout text = painter.layout(key_text(keys), cap_text_size);
  // A cap is never narrower than it is high: keys 6 wide get a square of 20, keys 30 wide get 40.
  const auto cap = gui::Rect::anchored(at, anchor, {std::max(text.width() + 10, cap_height), cap_height});
  painter.outline(cap, 0, {1, palette().line});
  painter.text(cap.center(), gui::Anchor::center, text, palette().dim);
  return cap;
}

}  // namespace

gui::Rect hint_text(const gui::Painter& painter, gui::Vec2 right_center, std::string_view keys) {
  return paint_cap(painter, right_center, gui::Anchor::right_center, keys);
}

void paint_key_hints(const gui::Painter& painter, gui::Vec2 left_center, std::span<const KeyHint> hints,
                     float gap) {
  gui::Vec2 at = left_center;
  for (const KeyHint& hint : hints) {
    // A cap ends where its keys' text would end if it were written from here, so its margin hangs before.
    const float keys_width = painter.measure(key_text(hint.keys), cap_text_size).x;
    // From x = 100 with keys 30 wide, the cap spans 90 to 130 and the description starts at 136.
    // If that is 50 wide and the gap is 14, the next pair starts at 200.
    at.x =
        paint_cap(painter, at + gui::Vec2{keys_width, 0}, gui::Anchor::right_center, hint.keys).right() + 6;
    at.x = painter.text(at, gui::Anchor::left_center, tr(hint.does), 12, palette().dim).right() + gap;
  }
}

}  // namespace zov::player::ui
