// The notes of one instrument on a scrolling five-line staff: three seconds ahead of the "now" line and a
// little behind it, with sharps, ledger lines, note values read from the beats, and the drums on their own
// staff with cross heads for the cymbals.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "full/notes/fret_map.h"
#include "zov_gui/painter.h"

namespace zov::gui {
class Ui;
}

namespace zov::player::staff {

enum class StaffKind : std::uint8_t { treble, bass, grand, percussion };

inline constexpr float step_height = 4.5f;  // from a line to the next space

// The diatonic step of a key, middle C at 28, and whether it is written with a sharp.
int step_of(int key);
bool is_sharp(int key);
// Height of the kind's staves, without the margin.
float staff_height(StaffKind kind);

// A uniform Catmull-Rom curve through the points, eight samples a segment and the last point.
std::vector<gui::Vec2> spline_points(std::span<const gui::Vec2> points);

enum class Head : std::uint8_t { pitched, round_drum, cross_drum };

// A note as it is drawn.
struct Placed {
  double start = 0;
  double end = 0;
  float x = 0;
  float shift = 0;  // a second in a chord sits beside the other
  int step = 0;
  int bottom_line = 30;
  Head head = Head::pitched;
  bool sharp = false;
  bool kick = false;
  bool ghost = false;
};

struct Frame {
  float left = 0;  // the staff lines' ends
  float right = 0;
  float top = 0;
  double now = 0;

  float now_x() const { return left + 92; }
  float per_second() const { return (right - now_x() - 10) / 3; }
  float x_of(double time) const { return now_x() + static_cast<float>(time - now) * per_second(); }
};

// The notes in sight, in drawing order, shifted where they stand in seconds.
std::vector<Placed> place_notes(const Frame& frame, std::span<const ViewNote> notes,
                                std::span<const DrumHit> hits, StaffKind kind, bool octave_up);

// Takes the width and the kind's height and 8 more.
void draw(gui::Ui& ui, std::span<const ViewNote> notes, std::span<const DrumHit> hits, StaffKind kind,
          bool octave_up, double seconds_per_beat, double now);

}  // namespace zov::player::staff
