// Carries a live signal from one device's rate to another's by linear interpolation, one frame late.
// At equal rates the frames pass as they are.
#pragma once

#include "zov_synth/dsp/stereo.h"

namespace zov::synth {

// Use either `push` or `pull`, according to which side sets the pace.
class RateConverter {
 public:
  RateConverter(double from_rate, double to_rate) : step_(from_rate / to_rate) {}

  // Calls `write(frame)` for each output frame that this input frame completes.
  template <class Write>
  void push(Frame frame, Write write) {
    if (step_ == 1) return write(frame);
    take(frame);
    while (phase_ < 1) write(next());
  }

  // Calls `read()` for each input frame that the next output frame needs.
  template <class Read>
  Frame pull(Read read) {
    if (step_ == 1) return read();
    while (phase_ >= 1) take(read());
    return next();
  }

 private:
  void take(Frame frame) {
    previous_ = current_;
    current_ = frame;
    phase_ -= 1;
  }

  Frame next() {
    const Frame frame = previous_ + (current_ - previous_) * static_cast<float>(phase_);
    phase_ += step_;
    return frame;
  }

  double step_;
  double phase_ = 1;  // of the next output frame: 0 at `previous_`, 1 at `current_`
  Frame previous_;
  Frame current_;
};

}  // namespace zov::synth
