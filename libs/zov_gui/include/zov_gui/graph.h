// The graph of an equaliser: a frequency response over a grid, with dots that the user drags, left and right
// for the frequency and up and down for the gain. The curve and the dots are the caller's.
#pragma once

#include <span>

#include "zov_gui/ui.h"

namespace zov::gui {

// One band, edited in place.
struct GraphDot {
  double hz = 1000;
  double db = 0;
  double lowest_hz = 20;  // a drag keeps the frequency within these
  double highest_hz = 20000;
  std::optional<Color> color = {};  // the accent unless given
};

struct Graph {
  Vec2 size = {560, 210};  // of the plot; a width of 0 takes what is available
  float min_width = 200;
  double low_hz = 20;  // at the left and right edges, logarithmically between
  double high_hz = 20000;
  double range_db = 18;                   // +range at the top, -range at the bottom
  std::span<const double> hz_lines = {};  // labelled "50" or "1.0k"; none without them
  std::span<const double> db_lines = {};  // labelled "-6", "+0"; the 0 dB line is brighter
  // The curve's level at a frequency, sampled at `curve_points` frequencies from edge to edge on the
  // logarithmic scale and clamped to the range. None draws no curve.
  FunctionRef<double(double hz)> response = {};
  int curve_points = 201;
  float curve_width = 2;
  double db_step = 0.5;  // a dragged gain is rounded to its multiples
  float dot_radius = 6;  // 8 while hovered or dragged
  float dot_reach = 22;  // the side of the square round a dot that takes the pointer
  // The dots' ids are this name's, or else the graph's, with their index. A name keeps them while the widgets
  // before the graph come and go; it must be unique within its window or scroll area.
  Id name = {};
  std::string_view dot_tooltip = {};
  bool locked = false;  // the dots do not move; nothing is greyed
  float overhang = 10;  // painting reaches this far past the plot, so that a dot at the edge stays whole
  Radius radius = 0;
  // Over the grid and under the curve, as a live spectrum.
  FunctionRef<void(const Painter& painter, Rect plot)> under = {};
  // Unset colours come from the style.
  std::optional<Color> fill = {};
  std::optional<Stroke> border = {};  // round the plot; `Stroke{}` for none
  std::optional<Color> grid = {};
  std::optional<Color> zero_line = {};
  std::optional<Color> labels = {};
  std::optional<Color> curve = {};
  std::optional<Color> tag_fill = {};  // the box that tells a hovered dot's values
  std::optional<Stroke> tag_border = {};
  std::optional<Color> tag_text = {};
};

// Where a frequency and a gain lie on a plot, and back.
Vec2 graph_point(const Graph& graph, Rect plot, double hz, double db);
double graph_hz(const Graph& graph, Rect plot, float x);
double graph_db(const Graph& graph, Rect plot, float y);
// "50", "500", "1.0k", "12.5k".
std::string frequency_label(double hz);

// The response is the plot's, with `changed()` when a dot moved and the gesture of the dot that is held. A
// double click puts a dot's gain to 0 dB and keeps its frequency.
Response eq_graph(Ui& ui, std::span<GraphDot> dots, const Graph& graph);

}  // namespace zov::gui
