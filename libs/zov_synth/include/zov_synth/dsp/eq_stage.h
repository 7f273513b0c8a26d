// The one filter section of the whole engine: a stereo biquad in transposed direct form II.
#pragma once

#include <span>

#include "zov_synth/dsp/stereo.h"

namespace zov::synth {

// Every design holds its frequency to 10 Hz .. 0.49 x rate. A gain below 0.05 dB in size gives the identity,
// which is also what a default stage is.
struct EqStage {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;  // divided by a0
  Frame z1, z2;
  bool active = false;

  static EqStage low_pass(float rate, float freq, float q);
  static EqStage high_pass(float rate, float freq, float q);
  static EqStage peak(float rate, float freq, float gain_db, float q);
  static EqStage low_shelf(float rate, float freq, float gain_db);
  static EqStage high_shelf(float rate, float freq, float gain_db);

  // Takes over a new design without a click: a stage that stays active keeps its memory.
  void redesign(const EqStage& design);

  Frame tick(Frame x) {
    const Frame y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
  float tick(float x) { return tick(Frame{.left = x}).left; }

  // In place; an inactive stage costs nothing.
  void run(StereoSpan block);
  static void run_chain(std::span<EqStage> stages, StereoSpan block);

  bool operator==(const EqStage&) const = default;
};

// One frame or mono sample through the active stages in series.
template <class Sample>
Sample tick_chain(std::span<EqStage> stages, Sample x) {
  for (auto& stage : stages) {
    if (stage.active) x = stage.tick(x);
  }
  return x;
}

// `EqStage::redesign`, stage by stage.
void redesign_chain(std::span<EqStage> stages, std::span<const EqStage> designs);

// What the stages in series do to the level at `freq`.
float chain_response_db(std::span<const EqStage> stages, float rate, float freq);

}  // namespace zov::synth
