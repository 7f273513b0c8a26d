#include "ui/stage/lyrics/lyrics.h"

#include "ui/stage/clear_room.h"
#include "ui/stage/lyrics/line_marks.h"
#include "ui/stage/lyrics/wipe.h"
#include "ui/stage/stage_ids.h"
#include "zov_base/numeric.h"
#include "zov_base/unicode.h"
#include "zov_i18n/tr.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace zov::player::ui {
namespace {

constexpr float scroll_seconds = 0.35f;
constexpr float chord_row_height = 0.6f;                // of the text's size: the names written over a line
constexpr std::string_view tallest = verbatim("ปี่ญูÁg");  // marks over and under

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

// In the classic and the wide layout, a row that would cross the chord chart narrows to the room beside it,
// its middle where it was, as long as that leaves its letters most of their size; otherwise it rises above
// the chart, as far as the line above it leaves room. Where that is not far enough it narrows all the same,
// and where it cannot (a chart as wide as the stage), all the lines shrink alike into the room above the
// chart. A row is one line, or in the wide layout the two phrases of one sung line, which make way together
// and keep one size.
struct Fitted {
  LyricText text;
  gui::Rect letters;
  gui::Vec2 center;

  gui::Rect placed() const { return letters.translate(center - letters.center()); }
  gui::Rect reach(bool chords) const { return reach_of(letters, center, text, chords); }
};

constexpr float chart_gap = clear_gap;

Fitted fitted_at(const gui::Painter& painter, std::string_view shown, float size, float max_width,
                 gui::Vec2 center) {
  Fitted fitted{LyricText::fitted(painter, shown, size, max_width), {}, center};
  fitted.letters = letters_of(fitted.text);
  return fitted;
}

template <typename Each>
gui::Rect united(std::span<const Fitted> row, Each&& each) {
  gui::Rect all = gui::Rect::nothing();
  for (const Fitted& line : row) all = all.unite(each(line));
  return all;
}

// The lines of one row, by their index among the places, and each as it would stand without the chart.
struct Row {
  std::vector<std::size_t> lines;
  std::vector<Fitted> free;
};

// The rows from the top down; the lines of a row stand at one height.
std::vector<Row> rows_of(std::span<const LinePlace> places, std::span<const Fitted> free) {
  std::vector<std::size_t> order(places.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::stable_sort(order, {}, [&](std::size_t i) { return places[i].center.y; });
  std::vector<Row> rows;
  for (const std::size_t i : order) {
    if (rows.empty() || places[rows.back().lines.front()].center.y != places[i].center.y) rows.emplace_back();
    rows.back().lines.push_back(i);
    rows.back().free.push_back(free[i]);
  }
  return rows;
}

// `ceiling` is the lowest edge of the lines drawn above this row. Nothing, when the row can neither rise nor
// narrow.
std::optional<std::vector<Fitted>> fitted_clear(const gui::Painter& painter, const LyricScene& scene,
                                                std::span<const LinePlace> places, const Row& row,
                                                const LyricArea& area, bool chords, float ceiling) {
  constexpr float least_kept = 0.7f;   // of the letters' size, when the row narrows
  constexpr float smallest_size = 10;  // as a line too wide for the stage shrinks no further
  std::vector<Fitted> fitted = row.free;
  if (!area.keep_clear) return fitted;
  const gui::Rect chart = area.keep_clear->expand(chart_gap);
  const bool meets =
      std::ranges::any_of(fitted, [&](const Fitted& line) { return line.reach(chords).intersects(chart); });
  if (!meets) return fitted;

  const gui::Rect reach = united(fitted, [&](const Fitted& line) { return line.reach(chords); });
  const gui::Rect block = united(fitted, [](const Fitted& line) { return line.placed(); });
  const float middle = block.center().x;
  const bool chart_on_left = chart.center().x < middle;
  const float room = 2 * (chart_on_left ? middle - chart.right() : chart.left() - middle);
  std::optional<std::vector<Fitted>> narrowed;
  if (room > 0 && block.width() > 0) {
    const float kept = std::min(1.0f, room / block.width());
    narrowed.emplace();
    for (std::size_t k = 0; k < fitted.size(); ++k) {
      const LinePlace& place = places[row.lines[k]];
      // Rounded down, so that the row's letters stay within the room.
      const float size = std::max(std::floor(kept * fitted[k].text.size), smallest_size);
      const gui::Vec2 center{middle + (fitted[k].center.x - middle) * kept, fitted[k].center.y};
      narrowed->push_back(
          fitted_at(painter, shown_text(scene.lines[place.line]), size, area.max_width(), center));
    }
    if (narrowed->front().text.size >= least_kept * fitted.front().text.size) return narrowed;
  }
  const float rise = reach.bottom() - chart.top();
  if (reach.top() - rise < ceiling + chart_gap) return narrowed;
  for (Fitted& line : fitted) line.center.y -= rise;
  return fitted;
}

// Where the chart fills the stage's height, the lines shrink alike into the room on its far side.
void shrink_beside(const gui::Painter& painter, const LyricScene& scene, const LyricArea& area,
                   std::span<const LinePlace> places, std::vector<Fitted>& fitted) {
  constexpr float edge = 32;
  const bool chords = scene.chords.has_value();
  const gui::Rect chart = area.keep_clear->expand(chart_gap);
  const bool chart_on_left = chart.center().x < area.box.center().x;
  const float left = chart_on_left ? chart.right() : area.box.left() + edge;
  const float right = chart_on_left ? area.box.right() - edge : chart.left();
  gui::Rect block = gui::Rect::nothing();
  for (const Fitted& line : fitted) block = block.unite(line.reach(chords));
  if (right <= left || block.width() <= 0) return;
  const float kept = std::min(1.0f, (right - left) / block.width());
  const float start = std::max(left, std::min(block.left(), right - kept * block.width()));
  for (std::size_t i = 0; i < places.size(); ++i) {
    const gui::Vec2 center = {start + (fitted[i].center.x - block.left()) * kept, fitted[i].center.y};
    fitted[i] = fitted_at(painter, shown_text(scene.lines[places[i].line]), kept * fitted[i].text.size,
                          area.max_width(), center);
  }
}

// The lines as they stood, shrunk alike into the room between the stage's top and the chart, and as low in it
// as they were; false where there is no such room.
bool shrink_above(const gui::Painter& painter, const LyricScene& scene, const LyricArea& area,
                  std::span<const LinePlace> places, std::vector<Fitted>& fitted) {
  constexpr float spare = 1;  // for the letters' rounding at a smaller size
  const bool chords = scene.chords.has_value();
  // A line below the stage's foot is not drawn, and takes no room.
  const auto on_stage = [&](const Fitted& line) { return line.reach(chords).top() < area.box.bottom(); };
  gui::Rect block = gui::Rect::nothing();
  for (const Fitted& line : fitted) {
    if (on_stage(line)) block = block.unite(line.reach(chords));
  }
  if (block.height() <= 0) return false;
  const float top = std::max(area.box.top(), block.top());
  const float bottom = area.keep_clear->top() - chart_gap - spare;
  if (bottom <= top) return false;
  const float kept = std::min(1.0f, (bottom - top) / block.height());
  const float lowest = std::min(bottom, block.bottom());
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (!on_stage(fitted[i])) continue;
    const gui::Vec2 center = {places[i].center.x, lowest - (block.bottom() - fitted[i].center.y) * kept};
    fitted[i] = fitted_at(painter, shown_text(scene.lines[places[i].line]), kept * fitted[i].text.size,
                          area.max_width(), center);
  }
  return true;
}

// In the scroll layout a line that has been sung glides up out of the column, fading as it goes; in the
// others it stands at rest in its row while the line beside it or below it is sung.
bool leaving(const LyricScene& scene, const LinePlace& place) {
  return scene.mode == config::LyricMode::scroll && place.line < scene.cue.current;
}

bool meets_any(gui::Rect reach, std::span<const gui::Rect> things) {
  return std::ranges::any_of(things, [&](gui::Rect thing) { return thing.intersects(reach); });
}

// A row that meets what stands over the stage's top shrinks into the room left beside it or below it, about
// the middle of its foot: it stays centred where it stood, and it makes way by its own letters alone, so that
// no other line moves when it changes. In the scroll layout a row's room follows it as it glides.
void clear_of_overhead(const gui::Painter& painter, const LyricScene& scene, const LyricArea& area,
                       std::span<const LinePlace> places, std::vector<Fitted>& fitted,
                       std::span<const gui::Rect> overhead) {
  constexpr float edge = 32;
  constexpr float spare = 1;  // for the letters' rounding at a smaller size
  const bool chords = scene.chords.has_value();
  std::vector<gui::Rect> things(overhead.begin(), overhead.end());
  if (area.keep_clear) things.push_back(*area.keep_clear);
  for (const Row& row : rows_of(places, fitted)) {
    const gui::Rect reach = united(row.free, [&](const Fitted& line) { return line.reach(chords); });
    // as near as the room keeps it, so that a row gliding up begins to shrink where it stands
    if (reach.top() >= area.box.bottom() || !meets_any(reach.expand(clear_gap), overhead)) continue;
    const float middle = reach.center().x;
    const gui::Rect whole{{area.box.left() + edge, area.box.top()},
                          {area.box.right() - edge, reach.bottom()}};
    const gui::Rect room =
        room_clear_of(whole, reach, things, middle).shrink(spare).with_bottom(reach.bottom());
    const auto fit = fit_block(reach, room, {middle, reach.bottom()});
    if (!fit) continue;
    for (std::size_t k = 0; k < row.lines.size(); ++k) {
      const std::size_t i = row.lines[k];
      // no wider than its share, which a smaller size's rounding could pass
      const float widest = std::min(area.max_width(), fit->kept * fitted[i].text.layout.width());
      fitted[i] = fitted_at(painter, shown_text(scene.lines[places[i].line]), fit->kept * fitted[i].text.size,
                            widest, fit->at(fitted[i].center));
    }
  }
}

// The two rows of the classic and the wide layout make way alike, by what stands on the stage and never by
// what the lines say: each row as wide as a line may be and as tall as the tallest letters, so that no line
// moves when another comes, and both stand on the stage, clear of what stands over its top and of a chord
// strip along its foot, centred, or beside a chart that would leave them too little room there.
std::optional<BlockFit> rows_clear(const gui::Painter& painter, const LyricScene& scene,
                                   const LyricArea& area, std::span<const gui::Rect> overhead) {
  constexpr float edge = 32;
  constexpr float spare = 1;  // for the letters' rounding at a smaller size
  constexpr float least_kept = 0.5f;
  const TwoRowPlaces rows = two_rows(area, scene.mode == config::LyricMode::wide);
  const float size = std::round(rows.size);
  const float height = letters_of(LyricText::fitted(painter, tallest, size, gui::infinity)).height();
  const float chords = scene.chords ? chord_row_height * size : 0;
  const auto band = [&](gui::Vec2 middle) {
    const gui::Rect letters = gui::Rect::centered(middle, {area.max_width(), height});
    return letters.with_top(letters.top() - chords);
  };
  const gui::Rect block = band(rows.upper).unite(band(rows.lower));
  const float middle = block.center().x;
  std::vector<gui::Rect> things(overhead.begin(), overhead.end());
  // A chart across the stage's middle, as the strip stands, leaves the rows no room beside it; one in a
  // corner lets each line that meets it make way by itself (`fit_lines`).
  if (const auto& chart = area.keep_clear; chart && chart->left() < middle && middle < chart->right())
    things.push_back(*chart);
  const gui::Rect whole{{area.box.left() + edge, area.box.top()},
                        {area.box.right() - edge, area.box.bottom()}};
  if (whole.contains(block) && !meets_any(block.expand(clear_gap), things)) return std::nullopt;
  const gui::Rect room = room_clear_of(whole, block, things, middle).shrink(spare);
  const auto centred = fit_block(block, room, {middle, block.bottom()});
  if (things.size() == overhead.size() || (centred && centred->kept >= least_kept)) return centred;
  // Where the chart leaves the rows less than half of their size, as the largest chart does, both stand in
  // the room on its far side, centred there, clear of what stands over the stage's top.
  const gui::Rect chart = area.keep_clear->expand(chart_gap);
  const gui::Rect far =
      chart.center().x < middle ? whole.with_left(chart.right()) : whole.with_right(chart.left());
  if (far.width() <= 0) return centred;
  const gui::Rect moved = block.translate({far.center().x - middle, 0});
  const gui::Rect far_room = room_clear_of(far, moved, overhead, far.center().x).shrink(spare);
  const auto beside = fit_block(moved, far_room, {far.center().x, moved.bottom()});
  if (!beside || (centred && beside->kept <= centred->kept)) return centred;
  return BlockFit{block, beside->to, beside->kept};
}

std::optional<gui::Rect> paint_line(gui::Context& ctx, const gui::Painter& painter, const LyricScene& scene,
                                    const LinePlace& place, const LyricArea& area, Fitted fitted) {
  const auto& line = scene.lines[place.line];
  auto& [text, letters, center] = fitted;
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

// Each line at its place and size, as though there were no chart.
std::vector<Fitted> free_lines(const gui::Painter& painter, const LyricScene& scene, const LyricArea& area,
                               std::span<const LinePlace> places) {
  std::vector<Fitted> fitted;
  for (const auto& place : places)
    fitted.push_back(
        fitted_at(painter, shown_text(scene.lines[place.line]), place.size, area.max_width(), place.center));
  return fitted;
}

// The rows of the classic and the wide layout, from the top down, so that each knows where the lines above it
// end.
std::vector<Fitted> fit_lines(const gui::Painter& painter, const LyricScene& scene, const LyricArea& area,
                              std::span<const LinePlace> places) {
  const bool chords = scene.chords.has_value();
  const std::vector<Fitted> free = free_lines(painter, scene, area, places);
  if (!area.keep_clear) return free;
  std::vector<Fitted> fitted = free;
  std::vector<bool> done(places.size());
  bool crowded = false;
  for (const Row& row : rows_of(places, free)) {
    float ceiling = area.box.top() - chart_gap;
    const gui::Rect own = united(row.free, [&](const Fitted& line) { return line.reach(chords); });
    for (std::size_t j = 0; j < places.size(); ++j) {
      const gui::Rect above = fitted[j].reach(chords);
      if (done[j] && above.left() < own.right() && own.left() < above.right())
        ceiling = std::max(ceiling, above.bottom());
    }
    const auto clear = fitted_clear(painter, scene, places, row, area, chords, ceiling);
    crowded = crowded || !clear;
    for (std::size_t k = 0; k < row.lines.size(); ++k) {
      if (clear) fitted[row.lines[k]] = (*clear)[k];
      done[row.lines[k]] = true;
    }
  }
  if (!crowded) return fitted;
  std::vector<Fitted> shrunk = free;
  if (shrink_above(painter, scene, area, places, shrunk)) return shrunk;
  shrink_beside(painter, scene, area, places, fitted);
  return fitted;
}

// How much of its size the chart leaves a line of the scroll column in its own place: centred beside the
// chart, or between the line's top and the chart's, whichever is more. Both are whole where the line stands
// clear of the chart, and both change as smoothly as the line moves, so that its fit follows it as the column
// glides.
float kept_clear_of_chart(gui::Rect reach, float middle, gui::Rect chart) {
  constexpr float spare = 1;  // for the letters' rounding at a smaller size
  if (!reach.intersects(chart) || reach.width() <= 0 || reach.height() <= 0) return 1;
  const float beside = 2 * (chart.center().x < middle ? middle - chart.right() : chart.left() - middle);
  const float above = chart.top() - reach.top();
  return bounded(std::max((beside - spare) / reach.width(), (above - spare) / reach.height()), 0, 1);
}

// Where the chart leaves the column's middle line less than half of its size, as the largest chart does, the
// whole column stands in the room on the chart's far side, centred there. By the stage alone, so that the
// column stays there through the song.
std::optional<BlockFit> column_clear(const gui::Painter& painter, const LyricScene& scene,
                                     const LyricArea& area) {
  constexpr float edge = 32;
  constexpr float least_kept = 0.5f;
  if (!area.keep_clear) return std::nullopt;
  const LinePlace middle = column_middle(area);
  const float size = std::round(middle.size);
  const float height = letters_of(LyricText::fitted(painter, tallest, size, gui::infinity)).height();
  const gui::Rect letters = gui::Rect::centered(middle.center, {area.max_width(), height});
  const gui::Rect band = scene.chords ? letters.with_top(letters.top() - chord_row_height * size) : letters;
  const gui::Rect chart = area.keep_clear->expand(chart_gap);
  const float in_place = kept_clear_of_chart(band, middle.center.x, chart);
  if (in_place >= least_kept) return std::nullopt;
  const bool chart_on_left = chart.center().x < middle.center.x;
  const float left = chart_on_left ? chart.right() : area.box.left() + edge;
  const float right = chart_on_left ? area.box.right() - edge : chart.left();
  const float kept = std::min(1.0f, (right - left) / band.width());
  if (kept <= in_place) return std::nullopt;
  // the middle line's centre goes to the room's middle, at its own height
  const gui::Vec2 to{(left + right - kept * band.width()) / 2, band.center().y + kept * band.height() / 2};
  return BlockFit{band, to, kept};
}

// Each line of the scroll column makes way for the chart by itself, shrunk about its top and centred where it
// stood, so that no other line moves when it changes; one that would keep too little to be read waits behind
// the chart, and is left out of the places.
std::vector<Fitted> clear_in_column(const gui::Painter& painter, const LyricScene& scene,
                                    const LyricArea& area, std::vector<LinePlace>& places) {
  constexpr float smallest_size = 10;
  const bool chords = scene.chords.has_value();
  std::vector<Fitted> fitted = free_lines(painter, scene, area, places);
  if (!area.keep_clear) return fitted;
  const gui::Rect chart = area.keep_clear->expand(chart_gap);
  std::vector<LinePlace> shown;
  std::vector<Fitted> clear;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Fitted& free = fitted[i];
    const gui::Rect reach = free.reach(chords);
    const float kept = kept_clear_of_chart(reach, free.center.x, chart);
    if (kept < 1) {
      // Rounded down, so that its letters stay within the room.
      const float size = std::floor(kept * free.text.size);
      if (size < smallest_size) continue;
      const float widest = std::min(area.max_width(), kept * free.text.layout.width());
      Fitted made =
          fitted_at(painter, shown_text(scene.lines[places[i].line]), size, widest, {free.center.x, 0});
      made.center.y = reach.top() - made.reach(chords).top();
      clear.push_back(std::move(made));
    } else {
      clear.push_back(free);
    }
    shown.push_back(places[i]);
  }
  places = std::move(shown);
  return clear;
}

}  // namespace

std::vector<ShownLine> paint_lyrics(gui::Context& ctx, const gui::Painter& painter, const LyricRoom& room,
                                    const LyricScene& scene) {
  LyricArea area{room.box, room.size, scene.chords ? room.size / 2 : 0, room.keep_clear};
  auto places = lay_out(ctx, scene, area);
  const bool scroll = scene.mode == config::LyricMode::scroll;
  if (const auto fit =
          scroll ? column_clear(painter, scene, area) : rows_clear(painter, scene, area, room.overhead)) {
    for (LinePlace& place : places) {
      place.center = fit->at(place.center);
      place.size *= fit->kept;
    }
    area.narrowed = fit->kept;
  }
  auto fitted =
      scroll ? clear_in_column(painter, scene, area, places) : fit_lines(painter, scene, area, places);
  clear_of_overhead(painter, scene, area, places, fitted, room.overhead);
  std::vector<ShownLine> shown;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (leaving(scene, places[i]) && meets_any(fitted[i].reach(scene.chords.has_value()), room.overhead))
      continue;
    if (const auto line = paint_line(ctx, painter, scene, places[i], area, std::move(fitted[i])))
      shown.push_back({places[i].line, *line});
  }
  return shown;
}

}  // namespace zov::player::ui
