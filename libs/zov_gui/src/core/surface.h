// All that one OS window keeps between frames.
#pragma once

#include "core/fading_map.h"
#include "core/focus.h"
#include "core/layer_stack.h"
#include "core/menu_stack.h"
#include "core/tooltip_timer.h"
#include "zov_gui/output.h"

namespace zov::gui {

struct TooltipText {
  std::string text;
  Layer layer;
  Id id;
  Rect rect;
};

// A place that the program names for its own checks.
struct MarkedPlace {
  std::string name;
  Layer layer;
  Rect rect;
};

struct Surface {
  InputTracker tracker;
  LayerStack layers;
  Interaction interaction;
  Focus focus;
  MenuStack menus;
  TooltipTimer tooltip;
  // What the layout measured in the frame before, to centre or right-align it in this one.
  FadingMap<std::optional<Vec2>> sizes;
  FadingMap<std::vector<float>> grid_columns;
  std::vector<TooltipText> tooltip_texts;  // only while a check is looking
  std::vector<MarkedPlace> marks;          // likewise
  std::optional<Rect> window_room;         // for this frame's windows
  WindowOutput output;

  void begin_frame(WindowInput raw, double time);
  // Gives the delay after which it needs another frame.
  std::optional<double> end_frame(double time);

 private:
  void press(const ButtonChange& change);

  bool had_news_ = false;
};

}  // namespace zov::gui
