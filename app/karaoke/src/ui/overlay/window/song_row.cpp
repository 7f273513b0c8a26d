/*
 * Paints the parts of a song's row from right to left, so that each piece is measured before the
 * next is placed and the title gets what is left. The pick hints, where a row has them, come
 * first, and the narrower room they return is what paint_song must be given. Nothing is kept
 * between calls.
 */
#include "ui/overlay/window/song_row.h"

#include "ui/overlay/hints.h"
#include "ui/overlay/song_look.h"
#include "ui/style/style.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui {
namespace {

// A tinted tag; gives its left edge.
float key_hint(const gui::Painter& painter, gui::Vec2 right_center, const SongBadge& badge) {
  // Laid out before the box, whose width follows the text: 30 wide gives a box of 42, with 6 on
  // each side.
  const gui::TextLayout text = painter.layout(badge.text, 10);
  const auto box = gui::Rect::anchored(right_center, gui::Anchor::right_center, {text.width() + 12, 18});
  painter.fill(box, badge.color.faded(0.15f));
  painter.text(box.center(), gui::Anchor::center, text, badge.color);
  return box.left();
}

}  // namespace

gui::Vec2 row_marker(gui::Rect room) {
  return room.left_center() + gui::Vec2{18, 0};
}

gui::Rect paint_pick_hints(const gui::Painter& painter, gui::Rect room, std::string_view plain,
                           std::string_view shifted) {
  // `at` walks leftwards, so the code runs opposite to the reading order: plain label, ↵, shifted
  // label, Shift, ↵.
  gui::Vec2 at = room.right_center();
  const auto label = [&](std::string_view text) {
    return painter.text(at, gui::Anchor::right_center, tr(text), 12, palette().dim).left();
  };
  at.x = hint_text(painter, at, "↵").left() - 4;
  at.x = hint_text(painter, at, "Shift").left() - 8;
  at.x = label(shifted) - 14;
  at.x = hint_text(painter, at, "↵").left() - 8;
  return room.with_right(label(plain));
}

void paint_song(const gui::Painter& painter, gui::Rect room, const songdb::Song& song,
                std::string_view subtitle) {
  const float badge_left = key_hint(painter, room.right_center() - gui::Vec2{10, 0}, song_type_badge(song));
  // The 46 clears the marker: a square 34 wide, centred 18 in, ends at 35.
  popup_box(painter, room.with_left(room.left() + 46).with_right(badge_left - 12), song, subtitle);
}

}  // namespace zov::player::ui
