// Lengths without a unit are in ems of the area's text size.
#include "ui/stage/lyrics/layouts.h"

#include "zov_base/numeric.h"
#include "zov_base/unicode.h"

namespace zov::player::ui {
namespace {

constexpr float row_text_size = 0.92f;
constexpr float waiting_emphasis = 0.8f;

struct TwoRows {
  float pitch;
  float drop;  // of their middle below the area's

  gui::Vec2 center(const LyricArea& area, std::size_t turn) const {
    // The chord row widens the gap between the rows. At size 40 with a chord row of 20, a pitch of
    // 2 puts the rows 50 above and 50 below the middle.
    const float half = (pitch * area.size + area.chord_row) / 2;
    // Parity ties a line to its row, so it does not move when it turns from waiting to current.
    return area.box.center() + gui::Vec2{0, drop * area.size + (turn % 2 == 0 ? -half : half)};
  }
};

constexpr TwoRows classic_rows{.pitch = 2, .drop = 0.35f};
constexpr TwoRows wide_rows{.pitch = 1.85f, .drop = 0.15f};

// `offset` is in lines below the middle of the column.
LinePlace place_in_column(std::size_t line, const LyricArea& area, float offset) {
  constexpr float pitch = 1.7f;
  constexpr float drop = 0.15f;
  constexpr float closing_up = 0.17f;  // the smaller lines below need less room
  // The closing up grows from nothing at the middle to its full 0.17 one line below, and stays
  // there. Without chords, the next line stands 1.68 ems below the area's middle and the one after
  // it 3.38.
  const float y =
      (drop + pitch * offset - closing_up * bounded(offset, 0, 1)) * area.size + area.chord_row * offset;
  const float nearness = bounded(1 - std::abs(offset), 0, 1);
  // Reaches 0 at an offset of -0.4, which is where `layout_scroll` stops listing lines, so a line
  // has faded out before it is dropped.
  const float farewell = bounded(1 + 2.5f * offset, 0, 1);
  return {line, area.box.center() + gui::Vec2{0, y}, area.size * std::lerp(0.66f, 1.0f, nearness),
          bounded(1 - 0.38f * std::abs(offset), 0.12f, 1) * farewell};
}

// Both lines shrink alike when the pair is too wide.
void place_pair(std::vector<LinePlace>& places, Lines lines, LinePlace row, float max_width,
                gui::Fonts& fonts) {
  // Measured without the spaces at the ends, which would push the pair off centre.
  const auto width_of = [&](std::size_t line) {
    return fonts.measure(trim(shown_text(lines[line])), {std::round(row.size), gui::Family::lyrics}).x;
  };
  const bool is_pair = row.line + 1 < lines.size();
  const float first = width_of(row.line);
  const float second = is_pair ? width_of(row.line + 1) : 0;
  // The gap is 0.9 em. At size 40, widths of 300 and 200 make 536, and the centres fall at -118
  // and 168 from the row's middle.
  const float whole = first + second + (is_pair ? 0.9f * row.size : 0);
  // The offsets shrink with the letters, so the gap keeps its proportion and the pair stays
  // centred.
  const float scale = whole > max_width ? max_width / whole : 1;
  const auto place = [&](std::size_t line, float x) {
    places.push_back({line, row.center + gui::Vec2{x * scale, 0}, row.size * scale, row.emphasis});
  };
  place(row.line, (first - whole) / 2);
  if (is_pair) place(row.line + 1, (whole - second) / 2);
}

}  // namespace

std::vector<LinePlace> layout_scroll(Lines lines, const LyricArea& area, float position) {
  constexpr float lines_below = 3;
  constexpr float gone_above = 0.4f;
  const auto first = saturate<std::size_t>(std::ceil(position - gone_above));
  const auto last = saturate<std::size_t>(std::ceil(position) + lines_below);
  std::vector<LinePlace> places;
  for (auto line = first; line <= last && line < lines.size(); ++line) {
    const auto place = place_in_column(line, area, static_cast<float>(line) - position);
    // The margin of one text size keeps a line whose centre has left the box while its letters may
    // still reach in.
    if (area.box.expand(area.size).contains(place.center)) places.push_back(place);
  }
  return places;
}

LinePlace column_middle(const LyricArea& area) {
  // Only the centre and the size matter here; the index 0 stands for no particular line.
  return place_in_column(0, area, 0);
}

std::vector<LinePlace> layout_classic(Lines lines, const LyricArea& area, std::size_t current) {
  std::vector<LinePlace> places;
  for (auto line = current; line <= current + 1 && line < lines.size(); ++line) {
    places.push_back({line, classic_rows.center(area, line), row_text_size * area.size,
                      line == current ? 1 : waiting_emphasis});
  }
  return places;
}

TwoRowPlaces two_rows(const LyricArea& area, bool wide) {
  const TwoRows& rows = wide ? wide_rows : classic_rows;
  // Turns 0 and 1 are the upper and the lower row.
  return {rows.center(area, 0), rows.center(area, 1), row_text_size * area.size};
}

std::vector<LinePlace> layout_wide(Lines lines, const LyricArea& area, std::size_t current,
                                   gui::Fonts& fonts) {
  const auto current_pair = current / 2;
  std::vector<LinePlace> places;
  for (auto pair = current_pair; pair <= current_pair + 1 && 2 * pair < lines.size(); ++pair) {
    const LinePlace row{2 * pair, wide_rows.center(area, pair), row_text_size * area.size,
                        pair == current_pair ? 1 : waiting_emphasis};
    place_pair(places, lines, row, area.max_width(), fonts);
  }
  return places;
}

}  // namespace zov::player::ui
