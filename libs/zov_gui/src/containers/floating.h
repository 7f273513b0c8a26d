// What areas, menus and tooltips share: a frame on a layer of its own, sized by its content.
#pragma once

#include "zov_gui/ui.h"

namespace zov::gui {

struct Floating {
  Layer layer;
  Id scope;
  Vec2 corner;
  std::optional<Vec2> size;  // in the frame before; without it, this frame only measures
  float min_width = 0;
  float max_width = infinity;
  Sense sense = Sense::click;  // with `hover` it lets the pointer through
  bool raised_by_click = false;
  bool keeps_tooltips_off = false;
};

Response show_floating(Context& ctx, const Floating& floating, const Frame& frame, Body body);

// Of what is larger than the screen, the left and the top stay in view.
Vec2 keep_inside(Rect screen, Vec2 corner, Vec2 size);
// Below `target`, or above it when there is more room there.
Vec2 corner_below(Rect screen, Rect target, Vec2 size);
// To the right of `target`, or to its left when it does not fit there.
Vec2 corner_beside(Rect screen, Rect target, Vec2 size);

}  // namespace zov::gui
