// Decides whose tooltip shows, and when: the smallest widget under a pointer that has come to rest.
#pragma once

#include <optional>

#include "zov_gui/geometry.h"
#include "zov_gui/id.h"

namespace zov::gui {

class TooltipTimer {
 public:
  struct Shown {
    Vec2 pointer;              // when it appeared
    std::optional<Vec2> size;  // none until it is measured
  };

  // For a widget under the pointer. Gives the tooltip when it is this widget's turn.
  Shown* claim(Id id, Rect rect, Vec2 pointer, double time);
  // Gives the delay after which another frame is needed.
  std::optional<double> end_frame(double time, double last_move_time);

 private:
  Id claimant_;
  float claimant_area_ = infinity;
  Id owner_;
  double due_ = 0;
  std::optional<Shown> shown_;
  std::optional<double> last_shown_time_;
  bool drawn_ = false;
};

}  // namespace zov::gui
