// Scales the side signal: 0 % is mono, 100 % unchanged, 200 % twice as wide.
#pragma once

#include "effects/inserts/effect.h"

namespace zov::synth::inserts {

class Width {
 public:
  void tune(const InsertValues& values, float /*rate*/) { width_ = from_percent(values[0]); }

  // The usual mid + side x width, in a form that is exact at both 0 % and 100 %.
  Frame tick(Frame x) const { return (1 + width_) / 2 * x + (1 - width_) / 2 * x.swapped(); }

 private:
  float width_ = 1;
};

}  // namespace zov::synth::inserts
