// A cabinet of one to four 12-inch speakers. A larger one reaches lower, scoops the mids and is darker.
#pragma once

#include "effects/inserts/effect.h"

namespace zov::synth::inserts {

class Cabinet {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto [speakers, bright, thump, level_db] = values;
    const float size = (std::round(speakers) - 1) / 3;  // 0 to 1
    const float top_hz = std::min(9000.0f, 4400 - 1000 * size + 450 * bright);
    const float thump_db = (thump - 5) * 1.6f - 2.5f + 7 * size;
    level_ = db_to_gain(level_db);
    redesign_chain(
        response_,
        std::array{low_cut(rate, 95 - 35 * size), EqStage::peak(rate, 120 - 25 * size, thump_db, 1.1f),
                   EqStage::peak(rate, 1200 - 700 * size, 3 - 5.5f * size, 1),
                   EqStage::peak(rate, 2800, 0.5f * bright + 1, 1.2f), EqStage::low_pass(rate, top_hz, 0.9f),
                   EqStage::low_pass(rate, 1.2f * top_hz, 0.6f)});
  }

  Frame tick(Frame x) { return level_ * tick_chain(response_, x); }

 private:
  std::array<EqStage, 6> response_;
  float level_ = 1;
};

}  // namespace zov::synth::inserts
