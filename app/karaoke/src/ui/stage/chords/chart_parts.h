// What the three styles of the chord chart share.
#pragma once

#include "ui/stage/chords/chord_chart.h"
#include "ui/stage/lyric_palette.h"
#include "ui/style/style.h"

namespace zov::player::ui {

inline constexpr gui::Vec2 chord_box_size{230, 150};

// The chord box is designed at that size, and drawn at any scale.
struct ChordBox {
  const gui::Painter& painter;
  gui::Vec2 corner;
  float scale;

  gui::Vec2 at(gui::Vec2 point) const { return corner + point * scale; }
  gui::Rect at(gui::Rect rect) const { return {at(rect.min), at(rect.max)}; }
  void text(gui::Vec2 point, gui::Anchor anchor, std::string_view text, float size, gui::Color color) const {
    painter.text(at(point), anchor, text, size * scale, color);
  }
};

inline void paint_chart_ground(const gui::Painter& painter, gui::Rect rect, float radius) {
  painter.box(rect, radius, gui::Color::black_alpha(150), {1, veil(50, 33)});
}

// Where the box and the strip stand on a stage, at a scale of the chart; none when the stage is too small.
std::optional<gui::Rect> chord_box_rect(gui::Rect stage, float scale);
std::optional<gui::Rect> chord_strip_rect(gui::Rect stage, float scale);

void paint_fretboard(const ChordBox& box, song::Chord chord);
void paint_keyboard(const ChordBox& box, song::Chord chord);
void paint_chord_strip(const gui::Painter& painter, gui::Rect strip, const ChordChart& chart, float scale);

}  // namespace zov::player::ui
