// Three bands: a low shelf, a sweepable peak and a high shelf.
#pragma once

#include "effects/inserts/effect.h"

namespace zov::synth::inserts {

class Eq {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto [low_db, mid_db, mid_hz, high_db] = values;
    redesign_chain(
        bands_, std::array{EqStage::low_shelf(rate, 200, low_db), EqStage::peak(rate, mid_hz, mid_db, 0.8f),
                           EqStage::high_shelf(rate, 5000, high_db)});
  }

  Frame tick(Frame x) { return tick_chain(bands_, x); }

 private:
  std::array<EqStage, 3> bands_;
};

}  // namespace zov::synth::inserts
