// A chord as a guitarist grips it, in the right half of the chord box.
#include "music/guitar_shapes.h"
#include "ui/stage/chords/chart_parts.h"

namespace zov::player::ui {
namespace {

using gui::Vec2;

// In the units of the chord box: five frets of 20 take the board from 28 down to 128, inside the
// box's 150.
constexpr Vec2 board_corner{126, 28};
constexpr Vec2 spacing{15, 20};  // of strings, and of frets
// Follows the number of entries in GuitarShape, which holds one fret for each string.
constexpr int last_string = std::tuple_size_v<GuitarShape> - 1;
constexpr int frets_shown = 5;

// `row` counts frets down from the top line.
Vec2 on_board(int string, float row) {
  return board_corner + Vec2{static_cast<float>(string), row} * spacing;
}

void paint_board(const ChordBox& box, int first_fret) {
  // Wires keep at least their width of 1.2 when the box is drawn smaller than designed.
  const gui::Stroke wire{1.2f * std::max(box.scale, 1.0f), veil(150, 100)};
  const gui::Stroke nut{4 * box.scale, stage_color::light};
  for (int string = 0; string <= last_string; ++string)
    box.painter.line(box.at(on_board(string, 0)), box.at(on_board(string, frets_shown)), wire);
  for (float row = 0; row <= frets_shown; ++row) {
    // The thick top line stands for the nut, so it is drawn only when the board starts at fret 1;
    // higher up, a label beside the first row tells the fret instead.
    box.painter.line(box.at(on_board(0, row)), box.at(on_board(last_string, row)),
                     row == 0 && first_fret == 1 ? nut : wire);
  }
  if (first_fret > 1) {
    box.text(on_board(last_string, 0.5f) + Vec2{6, 0}, gui::Anchor::left_center,
             std::to_string(first_fret) + "fr", 11, stage_color::grey);
  }
}

void paint_finger(const ChordBox& box, int string, int fret, int first_fret) {
  // Muted and open strings are marked 9 units above the top line, clear of the first row.
  const Vec2 above_board = on_board(string, 0) - Vec2{0, 9};
  // Tested before the fret is used as a number, since `muted_string` is a marker and no place on
  // the board.
  if (fret == muted_string) {
    box.text(above_board, gui::Anchor::center, "×", 13, stage_color::grey);
  } else if (fret == 0) {
    box.painter.ring(box.at(above_board), 4 * box.scale,
                     {1.3f * std::max(box.scale, 1.0f), stage_color::light});
  } else {
    // The half puts the dot between two wires: fret 5 on a board from fret 3 lands at row 2.5. A
    // dot is 13 wide and strings are 15 apart, so neighbours do not touch.
    box.painter.disc(box.at(on_board(string, fret - first_fret + 0.5f)), 6.5f * box.scale,
                     stage_color::orange);
  }
}

}  // namespace

void paint_fretboard(const ChordBox& box, song::Chord chord) {
  const auto shape = guitar_shape(chord);
  // Board and fingers must share this fret, or the dots would not agree with the label.
  const int first_fret = base_fret(shape);
  paint_board(box, first_fret);
  for (int string = 0; string <= last_string; ++string) paint_finger(box, string, shape[string], first_fret);
}

}  // namespace zov::player::ui
