#include "zov_synth/dsp/stereo.h"

#include <gtest/gtest.h>

#include <limits>

namespace zov::synth {
namespace {

// A detector that drives both sides with one gain hears the louder side; a side that is not a number is not
// heard, whichever it is, so that one bad side does not leave the follower stuck on NaN.
TEST(Frame, PeakIsTheLouderSideAndPassesOverOneThatIsNotANumber) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    Frame frame;
    float peak;
  } cases[] = {
      {{0.25f, -0.5f}, 0.5f},
      {{-0.75f, 0.5f}, 0.75f},
      {{0.5f, nan}, 0.5f},
      {{nan, -0.5f}, 0.5f},
  };
  for (const auto& each : cases)
    EXPECT_EQ(each.frame.peak(), each.peak) << each.frame.left << " " << each.frame.right;
}

}  // namespace
}  // namespace zov::synth
