// The chords as boxes that run from the right past a play line.
#include "ui/stage/chords/chart_parts.h"

namespace zov::player::ui {
namespace {

using gui::Color;

constexpr gui::Vec2 smallest_stage{360, 220};
constexpr float play_line_place = 0.28f;  // of the strip's width
constexpr float points_per_second = 90;   // at scale 1

struct BoxLook {
  Color fill;
  Color name;
  Color outline;
};

// The start belongs to a chord and the end does not, so of two chords that meet, one at a time is
// lit.
BoxLook look_of(const song::ChordSpan& chord, double time) {
  if (time < chord.start) return {Color::black_alpha(120), stage_color::light, veil(90, 60)};
  if (time < chord.end) return {stage_color::orange, gui::black, gui::white};
  return {Color::black_alpha(90), stage_color::grey, veil(30, 20)};
}

// The chords heard between two times, with each run of one chord joined, however early it began.
std::vector<song::ChordSpan> joined_between(const SongChords& chords, double from, double to) {
  std::vector<song::ChordSpan> runs;
  for (const auto& chord : chords.spans) {
    // Relies on the spans being in time order.
    if (chord.start > to) break;
    if (!runs.empty() && chords.sounding(runs.back()) == chords.sounding(chord)) {
      // Chords are compared as they sound, and a silence between two equal ones is swallowed by
      // the run.
      runs.back().end = chord.end;
    } else {
      runs.push_back(chord);
    }
  }
  // Only after the joining, so that a run keeps its true start and its box does not jump as its
  // first chords leave the strip.
  std::erase_if(runs, [from](const auto& run) { return run.end <= from; });
  return runs;
}

// Placing and painting both pass their scale through here, or the chords would not match the
// height of the strip.
float strip_scale(float scale) {
  return bounded(scale, 0.6f, 3);
}

}  // namespace

std::optional<gui::Rect> chord_strip_rect(gui::Rect stage, float scale) {
  if (stage.width() < smallest_stage.x || stage.height() < smallest_stage.y) return std::nullopt;
  scale = strip_scale(scale);
  // A stage 1920 wide at scale 2 offers 1888, held to 1800, for a strip 120 high.
  return stage.shrink(14).place({bounded(stage.width() - 32, 320, 900 * scale), 60 * scale},
                                gui::Anchor::center_bottom);
}

void paint_chord_strip(const gui::Painter& painter, gui::Rect strip, const ChordChart& chart, float scale) {
  scale = strip_scale(scale);
  paint_chart_ground(painter, strip, 10);

  const auto inside = painter.clipped(strip.shrink(2));
  const float play_x = strip.left() + play_line_place * strip.width();
  const float pace = points_per_second * scale;
  // A chord 2 seconds ahead at scale 1 starts 180 right of the play line; `time_at` is the
  // inverse, and gives the times at the strip's two edges.
  const auto x_of = [&](double time) { return play_x + static_cast<float>(time - chart.time) * pace; };
  const auto time_at = [&](float x) { return chart.time + (x - play_x) / pace; };
  for (const auto& chord : joined_between(chart.chords, time_at(strip.left()), time_at(strip.right()))) {
    const auto box = strip.with_left(x_of(chord.start)).with_right(x_of(chord.end)).shrink({2, 8 * scale});
    const auto look = look_of(chord, chart.time);
    inside.box(box, 6, look.fill, {1, look.outline});
    // Centred in the part of the box that can be seen, so a long chord keeps its name in view
    // while it runs off an edge.
    inside.text(box.intersect(inside.clip()).center(), gui::Anchor::center, chart.chords.name(chord),
                26 * scale, look.name);
  }
  // After the boxes, to lie over them.
  inside.vline(play_x, strip.top() + 3, strip.bottom() - 3, {2, gui::white});
}

}  // namespace zov::player::ui
