#include "zov_synth/dsp/limiter.h"

#include <gmock/gmock.h>

#include "signals.h"

namespace zov::synth {
namespace {

using namespace signals;

TEST(Limiter, PassesAQuietSignalLateByItsLookAhead) {
  const auto input = noise(0.4f, 0.01f);
  auto sound = Stereo::of(input);
  const Frame reported = Limiter(rate).process(sound.span(), 2);
  for (std::size_t i = 0; i < input.size(); ++i)
    ASSERT_EQ(sound.left[i], i < 64 ? 0 : 2 * input[i - 64]) << i;
  EXPECT_EQ(reported.right, peak(sound.right));
}

TEST(Limiter, DucksAheadOfAPeakAndRecoversAfterIt) {
  auto sound = Stereo::of(Mono(12000, 0.1f));
  sound.left[1000] = 1.78f;
  Limiter(rate).process(sound.span(), 1);
  EXPECT_NEAR(sound.left[1064], 0.89, 0.002);
  EXPECT_NEAR(sound.right[1064], 0.05, 0.001);
  EXPECT_NEAR(sound.right[1064 + 7200], 0.1 - 0.05 / std::exp(1), 0.001);  // one time constant on
}

TEST(Limiter, NothingGetsPastFullScaleOrSilencesItForGood) {
  auto sound = Stereo::of(tone(440, 0.5f, 2));
  std::ranges::copy(std::array{NAN, INFINITY, -INFINITY, 3e38f, -1e6f}, sound.left.begin() + 500);
  Limiter(rate).process(sound.span(), 1);
  EXPECT_EQ(sound.left[564], 0);
  EXPECT_TRUE(std::ranges::all_of(sound.left, [](float x) { return std::abs(x) <= 1; }));
  EXPECT_NEAR(peak(second_half(sound.left)), 0.5, 0.01);
}

}  // namespace
}  // namespace zov::synth
