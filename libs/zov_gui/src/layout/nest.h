// What this library's containers may do to a Ui, and drawing code may not.
#pragma once

#include "zov_gui/ui.h"

namespace zov::gui {

// How a region of a size not yet known sits in its parent.
struct Nest {
  Vec2 size = {};      // along each axis, 0 unless it is fixed
  bool hangs = false;  // from the top of a row, whatever the row's alignment
};

struct UiAccess {
  // `fill` gets a column at the cursor and gives the size that it took.
  static Response nest(Ui& ui, const Nest& nest, FunctionRef<Vec2(Ui&)> fill) { return ui.nest(nest, fill); }
  static Flow& flow(Ui& ui) { return ui.flow_; }
  // A column whose ids, named and automatic, all derive from `scope`.
  static Ui child(const Ui& ui, Id scope, Rect bounds) {
    Ui child = ui.child(scope, Flow::column(bounds));
    child.scope_ = scope;
    return child;
  }
  static std::optional<ScrollTarget>*& scroll_target(Ui& ui) { return ui.scroll_target_; }
  static void set_own_spacing(Ui& ui, Vec2 spacing) { ui.own_spacing_ = spacing; }
};

}  // namespace zov::gui
