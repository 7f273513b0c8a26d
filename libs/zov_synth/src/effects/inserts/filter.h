// A low cut and a high cut; each is out of the path at the far end of its knob.
#pragma once

#include "effects/inserts/effect.h"

namespace zov::synth::inserts {

class Filter {
 public:
  void tune(const InsertValues& values, float rate) {
    const float low_hz = values[0];
    const float high_hz = values[1];
    redesign_chain(cuts_, std::array{low_hz > open_below_hz ? low_cut(rate, low_hz) : EqStage{},
                                     high_hz < open_above_hz ? high_cut(rate, high_hz) : EqStage{}});
  }

  Frame tick(Frame x) { return tick_chain(cuts_, x); }

 private:
  static constexpr float open_below_hz = 21;
  static constexpr float open_above_hz = 19900;

  std::array<EqStage, 2> cuts_;
};

}  // namespace zov::synth::inserts
