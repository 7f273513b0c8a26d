// A ping-pong echo: each repeat returns on the other side, a little darker.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/delay_line.h"

namespace zov::synth::inserts {

class Delay {
 public:
  explicit Delay(float rate) : line_(saturate<std::size_t>(longest_seconds * rate) + 1) {}

  void tune(const InsertValues& values, float rate) {
    const auto [time_ms, feedback, mix, tone_hz] = values;
    delay_ = std::clamp<std::size_t>(saturate<std::size_t>(from_ms(time_ms) * rate), 1, line_.length());
    feedback_ = from_percent(feedback);
    wet_ = from_percent(mix);
    tone_.redesign(high_cut(rate, tone_hz));
  }

  Frame tick(Frame x) {
    const Frame echo = line_.at(delay_ - 1);  // this frame is not pushed yet
    line_.push(x + feedback_ * tone_.tick(echo).swapped());
    return x + wet_ * echo;
  }

 private:
  static constexpr float longest_seconds = 1.5f;

  StereoDelayLine line_;
  std::size_t delay_ = 1;
  float feedback_ = 0;
  float wet_ = 0;
  EqStage tone_;
};

}  // namespace zov::synth::inserts
