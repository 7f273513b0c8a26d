/*
 * Finds where the chord chart stands on the stage and paints it, as a box here or through the
 * strip's own functions. Placing and painting work out the same scale from the stage and
 * `width_percent`, so the rectangle given to the lyrics is the one that is painted. A song without
 * spans gets no rectangle, so the box painter can count on at least one span.
 */
#include "ui/stage/chords/chart_parts.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui {
namespace {

using gui::Anchor;
using gui::Vec2;

// A chord's name under its caption, in the box's own units.
struct NamePlace {
  Vec2 caption;
  float name_top;
  float name_size;
  Anchor anchor = Anchor::left_top;
};

struct BoxStyle {
  NamePlace current;
  NamePlace next;
  // Draws through ChordBox, so it works in the units of `chord_box_size` and leaves the scale to
  // the box.
  void (*paint_instrument)(const ChordBox&, song::Chord);
};

constexpr BoxStyle guitar_box{{{14, 12}, 30, 40}, {{14, 104}, 120, 22}, paint_fretboard};
constexpr BoxStyle piano_box{{{14, 8}, 22, 38}, {{216, 8}, 24, 24, Anchor::right_top}, paint_keyboard};

float chart_scale(gui::Rect stage, float width_percent) {
  const float width = std::min(bounded(width_percent, 8, 60) / 100 * stage.width(), stage.width() - 40);
  return std::max(std::min(width / chord_box_size.x, 0.75f * stage.height() / chord_box_size.y), 0.3f);
}

void paint_name(const ChordBox& box, const NamePlace& place, std::string_view caption, std::string_view name,
                gui::Color color) {
  box.text(place.caption, place.anchor, caption, 12, stage_color::grey);
  box.text({place.caption.x, place.name_top}, place.anchor, name, place.name_size, color);
}

void paint_chord_box(const gui::Painter& painter, gui::Rect rect, const ChordChart& chart, float scale) {
  paint_chart_ground(painter, rect, bounded(std::round(10 * scale), 4, 40));

  // In a gap between chords this already starts with the coming one, as it goes by ends and not by
  // starts.
  auto ahead = chart.chords.from(chart.time);
  // After the last chord has ended, it stays on show.
  if (ahead.empty()) ahead = chart.chords.spans.last(1);
  const auto& style = chart.style == config::ChordStyle::piano ? piano_box : guitar_box;
  const ChordBox box{painter, rect.min, scale};
  paint_name(box, style.current, tr("คอร์ด"), chart.chords.name(ahead[0]), stage_color::orange);
  if (ahead.size() > 1)
    paint_name(box, style.next, tr("ต่อไป"), chart.chords.name(ahead[1]), stage_color::light);
  style.paint_instrument(box, chart.chords.sounding(ahead[0]));
}

}  // namespace

std::optional<gui::Rect> chord_box_rect(gui::Rect stage, float scale) {
  const Vec2 size = chord_box_size * scale;
  if (stage.width() < size.x + 20 || stage.height() < size.y + 40) return std::nullopt;
  // The margin stops growing at scale 2, so a box at scale 3 still stands 32 from the left and 28
  // from the foot.
  const Vec2 margin = Vec2{16, -14} * std::min(scale, 2.0f);
  return gui::Rect::anchored(stage.left_bottom() + margin, Anchor::left_bottom, size);
}

std::optional<gui::Rect> chord_chart_rect(gui::Rect stage, const ChordChart& chart) {
  if (chart.chords.spans.empty()) return std::nullopt;
  const float scale = chart_scale(stage, chart.width_percent);
  return chart.style == config::ChordStyle::strip ? chord_strip_rect(stage, scale)
                                                  : chord_box_rect(stage, scale);
}

void paint_chord_chart(const gui::Painter& painter, gui::Rect stage, const ChordChart& chart) {
  const auto rect = chord_chart_rect(stage, chart);
  if (!rect) return;
  // Both painters need the same signature for this choice; each gets the raw chart scale, and the
  // strip bounds it for itself.
  const auto paint = chart.style == config::ChordStyle::strip ? paint_chord_strip : paint_chord_box;
  paint(painter, *rect, chart, chart_scale(stage, chart.width_percent));
}

}  // namespace zov::player::ui
