#include "zov_synth/dsp/lfo.h"

#include <gtest/gtest.h>

namespace zov::synth {
namespace {

// The right side is the left one's sine a quarter turn on, as every stereo sweep takes it, to the last bit:
// the sweeps steer delays and filters whose output is compared between runs.
TEST(Lfo, SweepsTheRightSideAQuarterTurnAhead) {
  constexpr float rate = 48000;
  constexpr float hz = 1.3f;
  Lfo lfo;
  lfo.set_frequency(hz, rate);
  const float step = 2 * pi * hz / rate;
  float phase = 0;
  int differing = 0;
  for (int i = 0; i < 3 * 48000; ++i) {
    const Frame sweep = lfo.stereo_sweep();
    EXPECT_EQ(sweep.left, 0.5f + 0.5f * std::sin(phase));
    differing += sweep.right != 0.5f + 0.5f * std::sin(phase + 1.5707964f);
    phase += step;
    if (phase > 2 * pi) phase -= 2 * pi;
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace zov::synth
