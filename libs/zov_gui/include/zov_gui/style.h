// The sizes and colours of the stock widgets, and the frames that are drawn round content.
#pragma once

#include <functional>

#include "zov_gui/painter.h"

namespace zov::gui {

struct Frame {
  Margin padding = {};  // between the edge and the content
  Color fill = {};
  Stroke stroke = {};  // inside the edge
  Radius radius = {};
  Shadow shadow = {};
  Margin margin = {};       // round the edge
  bool fill_width = false;  // as wide as there is room, not as its content
  // Painted over the fill and under the content, once the size is known.
  std::function<void(const Painter&, Rect)> background = {};

  void paint(const Painter& painter, Rect rect) const;
};

// A control in one of its states.
struct Look {
  Color fill = {};
  Stroke border = {};
  Color text = {};
  float radius = 6;
  float grow = 0;  // points on every side

  bool operator==(const Look&) const = default;
};

struct Style {
  static Style dark();
  static Style light();

  bool is_dark = true;

  Font font = 14;
  Font small_font = 11;
  Font heading_font = bold(18);

  Vec2 item_spacing = {8, 6};
  Vec2 button_padding = {10, 3};
  float row_height = 26;     // the least height of a control and of a row
  float control_width = 44;  // the least width of a number box
  float indent = 18;
  float slider_width = 140;
  float slider_rail = 5;
  float combo_width = 140;
  float text_field_width = 260;
  float tooltip_width = 420;
  float disabled_opacity = 0.4f;

  Color text;
  Color weak_text;  // hints and shortcuts
  Color accent;     // ticks, filled rails, links
  Color warning;
  Color error;
  Color panel_fill;
  Color field_fill;  // the deepest background: text fields and rails
  Color stripe;      // every other row of a grid
  Stroke separator;
  Color selection_fill;
  Stroke selection_border;
  Color selection_text;

  Color window_fill;
  Stroke window_border;
  float window_radius = 10;
  float menu_radius = 8;
  Shadow window_shadow;
  Shadow menu_shadow;

  Look idle;
  Look hovered;
  Look pressed;
  Look open;  // while its menu or list is shown
  Look chip;  // off, and on
  Look chip_on;
  Font chip_font = 13;
  float chip_height = 28;

  void set_control_radius(float radius);
  void set_text_color(Color color);  // of labels and of controls in every state

  Frame window_frame() const;
  Frame menu_frame() const;
  Frame group_frame() const;
};

}  // namespace zov::gui
