/*
 * Draws a frequency and level plot with a response curve and dots that can be dragged. graph_point
 * turns values into positions, on a logarithmic axis across and a linear one upwards; graph_hz and
 * graph_db go the other way, so the three must change together. eq_graph paints from back to
 * front: fill, grid, the caller's layer, curve, border, dots, tag. Each dot is sensed and moved
 * before it is painted, and the caller's GraphDot is written in place. The curve is painted before
 * the dots move, so it shows the response as it was at the start of the frame.
 */
#include "zov_gui/graph.h"

#include <fmt/core.h>

#include "zov_base/numeric.h"

namespace zov::gui {
namespace {

constexpr Font label_font = 10;
constexpr Font tag_font = 11;
constexpr float label_gap = 3;      // the least room between two frequency labels
constexpr float hot_growth = 2;     // points of radius while a dot is hovered or held
constexpr float tag_inside = 50;    // how far a value tag's centre stays inside the plot's sides
constexpr float tag_above = 16;     // over the dot's centre
constexpr float tag_below_top = 8;  // the least distance of its centre from the top
constexpr Vec2 tag_padding{10, 4};  // in all, across and up
constexpr float dot_outline = 1.5f;

// Equal ratios take equal widths: from 20 to 20000, 200 Hz lies at 1/3 and 2000 Hz at 2/3. Both
// limits and hz must be above zero, and the limits must differ.
double fraction_of(const Graph& graph, double hz) {
  return std::log(hz / graph.low_hz) / std::log(graph.high_hz / graph.low_hz);
}

std::string level_label(double db) {
  return fmt::format("{:+d}", static_cast<int>(std::lround(db)));
}

// Adding 0.0 turns a negative zero into a positive one, which is then written as +0.0.
std::string tag_of(const GraphDot& dot) {
  return fmt::format("{} Hz  {:+.1f} dB", frequency_label(dot.hz), dot.db + 0.0);
}

struct Colors {
  Color fill, grid, zero_line, labels, curve, tag_fill, tag_text;
  Stroke border, tag_border;
};

Colors colors_of(const Graph& graph, const Style& style) {
  return {.fill = graph.fill.value_or(style.field_fill),
          .grid = graph.grid.value_or(style.separator.color.faded(0.5f)),
          .zero_line = graph.zero_line.value_or(style.weak_text.faded(0.7f)),
          .labels = graph.labels.value_or(style.weak_text),
          .curve = graph.curve.value_or(style.accent),
          .tag_fill = graph.tag_fill.value_or(style.window_fill),
          .tag_text = graph.tag_text.value_or(style.text),
          .border = graph.border.value_or(style.separator),
          .tag_border = graph.tag_border.value_or(Stroke{1, style.separator.color})};
}

void paint_grid(const Painter& painter, const Graph& graph, Rect plot, const Colors& colors) {
  // In a narrow plot a label that would meet the one before it, or run past the plot's right side, is left
  // out; its line stays.
  float free_from = plot.left();
  for (const double hz : graph.hz_lines) {
    // The two axes are independent, so the level passed here has no effect on x.
    const float x = graph_point(graph, plot, hz, 0).x;
    painter.vline(x, plot.top(), plot.bottom(), {1, colors.grid});
    const TextLayout label = painter.layout(frequency_label(hz), label_font);
    const float left = x + 2;
    // This relies on hz_lines rising. A label 18 wide for a line at 100 covers 102 to 120 and
    // frees the room from 123, so a line at 118, whose label would start at 120, goes without.
    if (left < free_from || left + label.width() > plot.right()) continue;
    painter.text({left, plot.bottom() - 2}, Anchor::left_bottom, label, colors.labels);
    free_from = left + label.width() + label_gap;
  }
  for (const double db : graph.db_lines) {
    const float y = graph_point(graph, plot, graph.low_hz, db).y;
    painter.hline(plot.left(), plot.right(), y, {1, db == 0 ? colors.zero_line : colors.grid});
    painter.text({plot.left() + 3, y - 1}, Anchor::left_bottom, level_label(db), label_font, colors.labels);
  }
}

void paint_curve(const Painter& painter, const Graph& graph, Rect plot, Color color) {
  // With a single point, last would be 0 and the division below would fail.
  if (!graph.response || graph.curve_points < 2) return;
  std::vector<Vec2> points(static_cast<std::size_t>(graph.curve_points));
  const double last = graph.curve_points - 1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The last point takes high_hz itself, since rounding in pow could miss it. Three points from
    // 20 to 20000 fall at 20, about 632, and 20000.
    const double hz = i == points.size() - 1
                          ? graph.high_hz
                          : graph.low_hz * std::pow(graph.high_hz / graph.low_hz, i / last);
    // A result that is not finite is drawn at 0 dB, and the rest is held to the range, so the
    // curve stays within the plot's height.
    const double db = bounded(finite_or(graph.response(hz), 0), -graph.range_db, graph.range_db);
    points[i] = graph_point(graph, plot, hz, db);
  }
  painter.polyline(points, {graph.curve_width, color});
}

// Follows the pointer while the dot is dragged; a double click takes its gain to 0.
void move_dot(const Graph& graph, Rect plot, GraphDot& dot, Response& response) {
  if (graph.locked) return;
  double hz = dot.hz;
  double db = dot.db;
  // Checked before the drag, so a double click resets the gain without also moving the dot to the
  // pointer.
  if (response.double_clicked()) {
    db = 0;
  } else if (const auto pointer = response.pointer(); response.dragged() && pointer) {
    hz = bounded(graph_hz(graph, plot, pointer->x), dot.lowest_hz, dot.highest_hz);
    db = graph_db(graph, plot, pointer->y);
    // Rounding to a step can leave the range, so the result is bounded again: with a range of 13
    // and steps of 5, a level of 13 rounds to 15 and comes back to 13.
    if (graph.db_step > 0)
      db = bounded(std::round(db / graph.db_step) * graph.db_step, -graph.range_db, graph.range_db);
  }
  // Holding a dot still, or pushing it against its limits, is not reported as a change.
  if (hz == dot.hz && db == dot.db) return;
  dot.hz = hz;
  dot.db = db + 0.0;
  response.mark_changed();
}

void paint_tag(const Painter& painter, Rect plot, Vec2 dot, const GraphDot& values, const Colors& colors) {
  const TextLayout text = painter.layout(tag_of(values), tag_font);
  // The upper limit is raised to the lower one in a narrow plot, because std::clamp needs them in
  // order. In a plot from 0 to 80 both become 50.
  const Vec2 center{std::clamp(dot.x, plot.left() + tag_inside,
                               std::max(plot.right() - tag_inside, plot.left() + tag_inside)),
                    std::max(plot.top() + tag_below_top, dot.y - tag_above)};
  painter.box(Rect::centered(center, text.size() + tag_padding), 2, colors.tag_fill, colors.tag_border);
  painter.text(center, Anchor::center, text, colors.tag_text);
}

}  // namespace

std::string frequency_label(double hz) {
  if (hz < 1000) return fmt::format("{}", static_cast<long>(std::lround(hz)));
  return fmt::format("{:.1f}k", hz / 1000);
}

// 0 dB lies at the plot's centre and y grows downwards. In a plot 200 high with a range of 12, +6
// dB is 50 points above the centre. Values outside the range are not held back here.
Vec2 graph_point(const Graph& graph, Rect plot, double hz, double db) {
  const double x = plot.left() + fraction_of(graph, hz) * plot.width();
  const double y = plot.center().y - db / graph.range_db * plot.height() / 2;
  return {static_cast<float>(x), static_cast<float>(y)};
}

double graph_hz(const Graph& graph, Rect plot, float x) {
  const double t = bounded((x - plot.left()) / std::max(plot.width(), 1.0f), 0, 1);
  // At the right edge high_hz is returned exactly, as pow might land just beside it.
  return t == 1 ? graph.high_hz : graph.low_hz * std::pow(graph.high_hz / graph.low_hz, t);
}

double graph_db(const Graph& graph, Rect plot, float y) {
  const double half = std::max(plot.height() / 2, 1.0f);
  return bounded((plot.center().y - y) / half * graph.range_db, -graph.range_db, graph.range_db);
}

Response eq_graph(Ui& ui, std::span<GraphDot> dots, const Graph& graph) {
  const float width = graph.size.x > 0 ? graph.size.x : ui.available_width();
  Response whole = ui.allocate({std::max(width, graph.min_width), graph.size.y});
  const Rect plot = whole.rect;
  // With a name, the dots keep their ids when widgets before the graph come or go.
  const Id dots_id = graph.name ? ui.id(graph.name) : whole.id;
  const Colors colors = colors_of(graph, ui.style());
  // The clip reaches past the plot by the overhang, so dots on its edge are not cut in half.
  const Painter painter = ui.painter().clipped(plot.expand(graph.overhang));
  painter.fill(plot, graph.radius, colors.fill);
  paint_grid(painter, graph, plot, colors);
  if (graph.under) graph.under(painter, plot);
  paint_curve(painter, graph, plot, colors.curve);
  if (colors.border.is_visible()) painter.outline(plot, graph.radius, colors.border, StrokeSide::outside);

  std::optional<std::size_t> hot;
  for (std::size_t k = 0; k < dots.size(); ++k) {
    GraphDot& dot = dots[k];
    // The dot is sensed where it stood before this frame's move and painted where it stands after
    // it.
    const Vec2 was = graph_point(graph, plot, dot.hz, dot.db);
    Response response = ui.interact(Rect::centered(was, Vec2::splat(graph.dot_reach)), dots_id.with(k),
                                    Sense::click_and_drag);
    move_dot(graph, plot, dot, response);
    const bool is_hot = response.hovered() || response.held();
    if (is_hot) hot = k;
    const float radius = graph.dot_radius + (is_hot ? hot_growth : 0);
    painter.disc(graph_point(graph, plot, dot.hz, dot.db), radius, dot.color.value_or(colors.curve),
                 {dot_outline, colors.fill});
    whole |= response.cursor(graph.locked ? Cursor::arrow : Cursor::move).tooltip(graph.dot_tooltip);
  }
  // Painted after the loop so that no dot covers the tag; where several dots are hot, the last one
  // has it.
  if (hot)
    paint_tag(painter, plot, graph_point(graph, plot, dots[*hot].hz, dots[*hot].db), dots[*hot], colors);
  whole.rect = plot;
  return whole;
}

}  // namespace zov::gui
