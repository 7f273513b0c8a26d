#include "ui/stage/lyrics/lyrics.h"

#include "ui/stage/lyrics/line_marks.h"
#include "ui/stage/lyrics/wipe.h"
#include "ui/stage/stage_ids.h"
#include "zov_base/unicode.h"

namespace zov::player::ui {
namespace {

constexpr float scroll_seconds = 0.35f;
constexpr float chord_row_height = 0.6f;  // of the text's size: the names written over a line

std::vector<LinePlace> lay_out(gui::Context& ctx, const LyricScene& scene, const LyricArea& area) {
  const auto current = scene.cue.current;
  if (scene.mode == config::LyricMode::classic) return layout_classic(scene.lines, area, current);
  if (scene.mode == config::LyricMode::wide) return layout_wide(scene.lines, area, current, ctx.fonts());
  const auto id = gui::Id("stage-scroll").with(scene.song);
  return layout_scroll(scene.lines, area, ctx.animate(id, static_cast<float>(current), scroll_seconds));
}

// Of the text without the spaces at its ends, from its corner.
gui::Rect letters_of(const LyricText& text) {
  const std::string_view all = text.layout.text();
  const auto begin = all.size() - trim_start(all).size();
  const auto end = begin + trim(all).size();
  return {text.layout.caret(begin).min, text.layout.caret(end).max};
}

float shown_tip(gui::Context& ctx, std::size_t line, float target, bool is_being_sung) {
  constexpr float arrived = 1e-4f;
  constexpr double slowest_frame = 0.05;  // a playing song asks for frames itself, at the rate that is set
  const auto last_shown = kept::wipe_glide.with(ctx.current_window().id()).with(line);
  const float* last = is_being_sung ? last_shown.find(ctx) : nullptr;
  const float shown = last ? glide(*last, target, ctx.dt()) : target;
  if (target - shown > arrived) ctx.request_repaint(slowest_frame);
  return last_shown.set(ctx, shown);
}

float wipe_edge(const LyricText& text, float fraction) {
  if (fraction <= 0) return -gui::infinity;
  return fraction >= 1 ? gui::infinity : text.corner.x + fraction * text.layout.width();
}

// The letters where they stand, with the chords that are written over them.
gui::Rect reach_of(gui::Rect letters, gui::Vec2 center, const LyricText& text, bool chords) {
  const gui::Rect placed = letters.translate(center - letters.center());
  return chords ? placed.with_top(placed.top() - chord_row_height * text.size) : placed;
}

// A line that would cross the chord chart narrows to the room beside it, its middle where it was, as long as
// that leaves its letters most of their size; otherwise it rises above the chart.
struct Fitted {
  LyricText text;
  gui::Rect letters;
  gui::Vec2 center;
};

Fitted fitted_clear(const gui::Painter& painter, std::string_view shown, const LinePlace& place,
                    const LyricArea& area, bool chords) {
  constexpr float gap = 12;
  constexpr float least_kept = 0.7f;  // of the letters' size, when the line narrows
  Fitted fitted{LyricText::fitted(painter, shown, place.size, area.max_width()), {}, place.center};
  fitted.letters = letters_of(fitted.text);
  if (!area.keep_clear) return fitted;
  const gui::Rect chart = area.keep_clear->expand(gap);
  if (!reach_of(fitted.letters, fitted.center, fitted.text, chords).intersects(chart)) return fitted;

  const bool chart_on_left = chart.center().x < place.center.x;
  const float room = 2 * (chart_on_left ? place.center.x - chart.right() : chart.left() - place.center.x);
  const float over = fitted.text.layout.width() - fitted.letters.width();  // the spaces at its ends
  if (room - over > 0) {
    auto narrowed = LyricText::fitted(painter, shown, place.size, room - over);
    if (narrowed.size >= least_kept * fitted.text.size) {
      fitted.letters = letters_of(narrowed);
      fitted.text = std::move(narrowed);
    }
  }
  const gui::Rect reach = reach_of(fitted.letters, fitted.center, fitted.text, chords);
  if (reach.intersects(chart)) fitted.center.y -= reach.bottom() - chart.top();
  return fitted;
}

std::optional<gui::Rect> paint_line(gui::Context& ctx, const gui::Painter& painter, const LyricScene& scene,
                                    const LinePlace& place, const LyricArea& area) {
  const auto& line = scene.lines[place.line];
  auto [text, letters, center] =
      fitted_clear(painter, shown_text(line), place, area, scene.chords.has_value());
  text.corner = center - letters.center();
  // A line that comes up from below the stage shows once a third of its letters do: its chords alone would
  // stand cut in half on the stage's edge.
  const gui::Rect placed = letters.translate(text.corner);
  if (placed.top() > area.box.bottom() - placed.height() / 3) return std::nullopt;

  const bool is_being_sung =
      place.line == scene.cue.current && scene.time >= line.start && scene.time < line.end;
  const auto stops = word_stops(line, text, painter.fonts());
  const auto wipe = wipe_at(line, stops, scene.time);
  const float tip = shown_tip(ctx, place.line, wipe.tip, is_being_sung);

  const auto colors = scene.colors.for_part(line.part);
  paint_lyric_text(painter, text, colors, {wipe_edge(text, wipe.word), wipe_edge(text, tip)}, place.emphasis);
  if (scene.chords) paint_line_chords(painter, line, text, stops, *scene.chords, place.emphasis);
  if (is_being_sung && words_sung(line, scene.time) < line.words.size())
    paint_wipe_marker(painter, text.rect().at({tip, 1}), place.size, colors.sung, scene.kick);
  if (const auto& countdown = scene.cue.countdown; countdown && countdown->line == place.line)
    paint_countdown(painter, letters.translate(text.corner), place.size, countdown->beats_left, colors);
  return reach_of(letters, center, text, scene.chords.has_value());
}

}  // namespace

std::vector<gui::Rect> paint_lyrics(gui::Context& ctx, const gui::Painter& painter, const LyricRoom& room,
                                    const LyricScene& scene) {
  const LyricArea area{room.box, room.size, scene.chords ? room.size / 2 : 0, room.keep_clear};
  std::vector<gui::Rect> shown;
  for (const auto& place : lay_out(ctx, scene, area)) {
    if (const auto line = paint_line(ctx, painter, scene, place, area)) shown.push_back(*line);
  }
  return shown;
}

}  // namespace zov::player::ui
