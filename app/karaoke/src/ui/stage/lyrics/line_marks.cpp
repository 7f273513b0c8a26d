/*
 * Paints the marks from the values passed in and keeps nothing between frames. Their sizes follow
 * the text's, so they shrink with a line that has been made smaller, though chord names and the
 * countdown have a least size. Chords find their word through `words_sung`, and the countdown
 * shares `count_in_beats` with the code that decides when counting starts.
 */
#include "ui/stage/lyrics/line_marks.h"

#include "ui/stage/lyrics/cue.h"
#include "zov_base/numeric.h"

namespace zov::player::ui {
namespace {

using gui::Color;
using gui::Vec2;

constexpr Color marker_outline = Color::rgba(21, 22, 24, 179);
constexpr Color countdown_disc = Color::rgba(17, 17, 19, 140);
constexpr Color countdown_track = Color::rgba(76, 77, 81, 115);

void paint_arrow(const gui::Painter& painter, Vec2 at, float height, Color fill, gui::Stroke stroke = {}) {
  painter.polygon({at + Vec2{0, -0.2f} * height, at + Vec2{-0.62f, 1} * height, at + Vec2{0.62f, 1} * height},
                  fill, stroke);
}

}  // namespace

void paint_line_chords(const gui::Painter& painter, const song::StageLine& line, const LyricText& text,
                       std::span<const float> stops, const SongChords& chords, float emphasis) {
  constexpr float least_gap = 8;
  if (line.words.empty()) return;
  const gui::Font font = bounded(0.5f * text.size, 12, 60);
  float free_from = -gui::infinity;
  for (const auto& chord : chords.from(line.start)) {
    // Stopping here relies on the chords coming in order of their start.
    if (chord.start >= line.end) break;
    // The number of words already over is also the index of the first one that is not. A chord
    // from before the line counts as set at its start, and one after the last word's end goes over
    // the last word. `stops` needs an entry for each word, as a fraction of the text's width.
    const auto word = std::min(words_sung(line, std::max(chord.start, line.start)), line.words.size() - 1);
    const Vec2 foot = text.corner + Vec2{stops[word] * text.layout.width(), 0.12f * text.size};
    // A skipped name leaves `free_from` alone, so it takes no room from the next one.
    if (foot.x < free_from) continue;
    const auto name = painter.layout(chords.name(chord), font);
    painter.text(foot + Vec2::splat(1.5f), gui::Anchor::left_bottom, name,
                 Color::black_alpha(200).faded(emphasis));
    painter.text(foot, gui::Anchor::left_bottom, name, emphasised(stage_color::gold, emphasis));
    free_from = foot.x + name.width() + least_gap;
  }
}

void paint_wipe_marker(const gui::Painter& painter, Vec2 tip, float text_size, Color color, float kick) {
  constexpr struct {
    float scale;
    float opacity;
  } glow[] = {{2.2f, 0.08f}, {1.7f, 0.14f}, {1.3f, 0.22f}};
  const Vec2 at = tip + Vec2{0, 0.05f * text_size};
  const float height = 0.12f * text_size;
  // At a kick of 0 the glow fades out entirely, and the arrow stays at its plain size and 0.45
  // opacity.
  for (const auto& layer : glow)
    paint_arrow(painter, at, layer.scale * height, color.faded(layer.opacity * kick));
  paint_arrow(painter, at, height * (1 + 0.25f * kick), color.faded(0.45f + 0.55f * kick),
              {1, marker_outline});
}

void paint_countdown(const gui::Painter& painter, gui::Rect letters, float text_size, double beats_left,
                     const LyricPalette& colors) {
  constexpr float margin = 4;
  constexpr float noon = -gui::full_turn / 4;
  const float radius = std::max(0.3f * text_size, 14.0f);
  Vec2 center = letters.left_center() - Vec2{1.5f * radius + 0.2f * text_size, 0};
  if (center.x - radius < painter.clip().left() + margin)
    center = letters.left_top() + Vec2{1, -1.3f} * radius;

  const int beat = std::clamp(saturate<int>(std::ceil(beats_left)), 1, count_in_beats);
  // The ring empties once a beat: 2.3 beats left show the number 3 with 0.3 of the ring, and
  // exactly 3 show a full one. At 0 or less it stays at 1 with no ring.
  const auto rest = static_cast<float>(1 - bounded(beat - beats_left, 0, 1));
  const float line_width = 0.16f * radius;
  painter.disc(center, radius, countdown_disc, {line_width, countdown_track});
  if (rest > 0) painter.arc(center, radius, noon, noon + rest * gui::full_turn, {line_width, colors.sung});
  painter.text(center, gui::Anchor::center, std::to_string(beat), lyrics_font(radius * (1.3f + 0.35f * rest)),
               colors.wipe);
}

}  // namespace zov::player::ui
