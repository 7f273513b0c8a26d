// Symmetric saturation with a tone control, in parallel with the clean signal.
#pragma once

#include "effects/inserts/effect.h"
#include "effects/inserts/shapers.h"

namespace zov::synth::inserts {

class Drive {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto [drive_db, tone_hz, mix, output_db] = values;
    drive_ = db_to_gain(drive_db);
    wet_ = from_percent(mix);
    output_ = db_to_gain(output_db);
    tone_.redesign(high_cut(rate, tone_hz));
  }

  Frame tick(Frame x) { return output_ * ((1 - wet_) * x + wet_ * tone_.tick(soft_clip(drive_ * x))); }

 private:
  float drive_ = 1;
  float wet_ = 0;
  float output_ = 1;
  EqStage tone_;
};

}  // namespace zov::synth::inserts
