// A chord's notes on two octaves of piano keys, in the lower half of the chord box.
#include <array>

#include "ui/stage/chords/chart_parts.h"

namespace zov::player::ui {
namespace {

using gui::Color;
using gui::Rect;

constexpr Rect all_keys{{12, 76}, {218, 138}};
// Semitones up from the leftmost key; a number left out between two neighbours is a black key.
constexpr std::array white_pitches{0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23};
// 206 / 14, about 14.7 wide, and 62 high.
constexpr gui::Vec2 white_size{all_keys.width() / white_pitches.size(), all_keys.height()};

Rect white_key(std::size_t index) {
  return Rect::sized(all_keys.min + gui::Vec2{white_size.x * index, 0}, white_size);
}

// Nothing for a key that is not in the chord.
std::optional<Color> light_of(int pitch, song::Chord chord) {
  // The root is below 12, so its colour falls in the lower octave. The other notes count up from
  // it: root 7 with intervals 4 and 7 lights 11 and 14. Notes past 23 have no key.
  if (pitch == chord.root) return stage_color::orange;
  if (std::ranges::count(song::chordfind::chord_intervals(chord.kind), pitch - chord.root))
    return stage_color::blue;
  return std::nullopt;
}

void paint_white_key(const ChordBox& box, Rect key, int pitch, song::Chord chord) {
  const auto light = light_of(pitch, chord);
  // With the stroke on the middle of the edge, the outlines of two neighbours fall together
  // instead of doubling.
  box.painter.box(box.at(key), 0, light.value_or(Color::gray(225)), {1, Color::gray(60)},
                  gui::StrokeSide::middle);
  if (!light) return;
  // Dividing by the scale keeps the label 3 points off the key's foot at any size of the box.
  box.text(key.center_bottom() - gui::Vec2{0, 3 / box.scale}, gui::Anchor::center_bottom,
           song::chordfind::chord_label(song::ChordKind::major, pitch), 9, gui::black);
}

void paint_black_key(const ChordBox& box, Rect white_above, int pitch, song::Chord chord) {
  // Centred on the line between two white keys, at 0.6 of their width and height.
  const auto key = Rect::anchored(white_above.left_top(), gui::Anchor::center_top, white_size * 0.6f);
  box.painter.box(box.at(key), 0, light_of(pitch, chord).value_or(Color::gray(25)), {1, Color::gray(90)});
}

}  // namespace

void paint_keyboard(const ChordBox& box, song::Chord chord) {
  for (std::size_t i = 0; i < white_pitches.size(); ++i) {
    const int pitch = white_pitches[i];
    paint_white_key(box, white_key(i), pitch, chord);
    // A black key lies over both its neighbours, so it waits until the right one is painted.
    // Pitches 0 and 2 have one between them; 4 and 5 do not.
    if (i > 0 && white_pitches[i - 1] < pitch - 1) paint_black_key(box, white_key(i), pitch - 1, chord);
  }
}

}  // namespace zov::player::ui
