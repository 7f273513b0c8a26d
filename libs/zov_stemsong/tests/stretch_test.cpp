/*
 * Stretches pure tones and silence and checks length, pitch, limits and block positions. A splice
 * that broke the phase would lower the tone's measured amplitude, so a value near 1 shows that the
 * blocks join smoothly. Silence makes the search predictable, which lets the exact positions be
 * written down.
 */
#include "zov_stemsong/stretch.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace zov::stemsong::stretch {
namespace {

using testing::Each;

constexpr double rate = 44100;

std::vector<float> tone(double hz, std::size_t frames) {
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i)
    samples[i] = static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
  return samples;
}

// A pure tone at this frequency keeps its whole amplitude here only if no splice breaks its phase.
double amplitude_at(double hz, std::span<const float> samples) {
  double in_phase = 0;
  double quadrature = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    in_phase += samples[i] * std::cos(2 * std::numbers::pi * hz * i / rate);
    quadrature += samples[i] * std::sin(2 * std::numbers::pi * hz * i / rate);
  }
  return 2 * std::hypot(in_phase, quadrature) / samples.size();
}

TEST(Stretch, ChangesTheLengthAndKeepsThePitch) {
  const auto left = tone(441, 60'000);
  // Longer than the left side on purpose: both outputs must follow the shorter one.
  const auto right = tone(294, 61'000);
  for (const float ratio : {0.5f, 0.8f, 1.25f, 2.0f}) {
    const auto out = time_stretch(left, right, ratio);
    ASSERT_EQ(out.left.size(), out.right.size());
    EXPECT_NEAR(out.left.size(), left.size() / ratio, 2 * block) << ratio;
    // The first hop is skipped because only one block's rising half lies there. 24,000 frames are
    // 240 whole periods at 441 Hz and 160 at 294 Hz, so a partial period does not skew the result.
    EXPECT_NEAR(amplitude_at(441, std::span(out.left).subspan(hop, 24'000)), 1, 0.01) << ratio;
    EXPECT_NEAR(amplitude_at(294, std::span(out.right).subspan(hop, 24'000)), 1, 0.01) << ratio;
  }
}

TEST(Stretch, LeavesShortSignalsAndRatiosNearOneAlone) {
  const auto signal = tone(441, 4096);
  for (const float ratio : {1.0009f, 0.9991f, NAN, INFINITY}) {
    EXPECT_EQ(time_stretch(signal, signal, ratio).left, signal) << ratio;
  }
  EXPECT_TRUE(plan(std::span(signal).first(4095), 1.25f).passthrough);
  EXPECT_FALSE(plan(signal, 1.25f).passthrough);
}

TEST(Stretch, HoldsTheRatioAndTheBlocksWithinBounds) {
  // 20,003 is not a multiple of 4, so decimation drops three samples at the end.
  const auto signal = tone(100, 20'003);
  for (const auto& [wild, held] : {std::pair{3.0f, 2.0f}, {0.1f, 0.5f}}) {
    const auto positions = plan(signal, wild).positions;
    EXPECT_EQ(positions, plan(signal, held).positions);
    EXPECT_THAT(positions, Each(testing::Le(signal.size() - block)));
  }
}

TEST(Stretch, InSilenceEverySearchKeepsItsFirstCandidate) {
  const auto silent = plan(std::vector<float>(8000), 2);
  // Ties keep the lowest candidate: 512 back in the coarse search, then 4 more in the fine one, so
  // 2048 becomes 1532.
  EXPECT_THAT(silent.positions, testing::ElementsAre(0, 2048 - 516, 4096 - 516, 6144 - 516));
  EXPECT_EQ(silent.out_len, 4000u);
}

TEST(Stretch, AStemShorterThanThePlanEndsInSilence) {
  const auto shared = plan(tone(441, 40'000), 2);
  const auto stem = tone(441, 10'000);
  const auto out = render(shared, stem, stem).left;
  ASSERT_EQ(out.size(), shared.out_len);
  EXPECT_NEAR(amplitude_at(441, std::span(out).subspan(hop, 3000)), 1, 0.01);
  // The last block that can start inside the 10,000 frames is laid at 5120 and ends at 7168, so
  // from 8000 on nothing is added.
  EXPECT_THAT(std::span(out).subspan(8000), Each(0.0f));
}

}  // namespace
}  // namespace zov::stemsong::stretch
