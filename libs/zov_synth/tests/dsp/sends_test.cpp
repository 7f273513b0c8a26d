/*
 * Feeds an impulse to the two send effects and finds their delays, levels and stereo spread in
 * what comes out. The effect is built anew for each measurement, so no earlier tail colours it.
 * Input and output are separate buffers and the output starts silent, so the tests hear the wet
 * sound without the dry one.
 */
#include <gtest/gtest.h>

#include "signals.h"
#include "zov_synth/dsp/chorus.h"
#include "zov_synth/dsp/reverb.h"

namespace zov::synth {
namespace {

using namespace signals;

template <class Effect, class Settings>
Stereo wet_of(Effect effect, const Settings& settings, const Mono& input) {
  auto in = Stereo::of(input);
  auto out = Stereo::of(Mono(input.size()));
  effect.process(in.span(), out.span(), settings);
  return out;
}

// A wholly silent input gives its own length, which no expected index equals.
std::ptrdiff_t first_sound(const Mono& samples) {
  return std::ranges::find_if(samples, [](float x) { return x != 0; }) - samples.begin();
}

// The shortest delay keeps its time rather than its frame count: 558 * 48000 / 22050 is 1214.7,
// cut to 1214.
TEST(Reverb, StartsAfterItsShortestCombWhateverTheRate) {
  const ReverbSettings wide{.width = 1, .wet = 1};
  const auto tail = wet_of(Reverb(48000), wide, impulse(0.1f));
  EXPECT_EQ(first_sound(tail.left), 1214);
  EXPECT_EQ(first_sound(tail.right), 1239);
  EXPECT_FLOAT_EQ(tail.left[1214], 2 * 0.015f * 3);
  EXPECT_EQ(first_sound(wet_of(Reverb(22050), wide, impulse(0.1f)).left), 558);
}

TEST(Reverb, RoomLengthensDampingDarkensAndWidthSeparates) {
  const auto tail = [](ReverbSettings settings) { return wet_of(Reverb(rate), settings, impulse(1)); };
  const auto small = tail({.room = 0.2f, .wet = 1});
  const auto large = tail({.room = 0.9f, .wet = 1});
  const auto damped = tail({.room = 0.9f, .damping = 1, .wet = 1});
  EXPECT_GT(peak(second_half(large.left)), 10 * peak(second_half(small.left)));
  EXPECT_LT(frequency(second_half(damped.left)), frequency(second_half(large.left)) / 2);
  EXPECT_EQ(large.left, large.right);
}

TEST(Chorus, WithoutDepthIsAFixedDelayHeldToHalfItsLine) {
  const auto echo = wet_of(Chorus(rate), ChorusSettings{.delay_ms = 10, .wet = 0.5f}, impulse(0.1f));
  EXPECT_EQ(echo.left[480], 0.5f);
  EXPECT_EQ(echo.left, echo.right);
  // At 48 kHz 500 ms would be 24000 frames.
  EXPECT_EQ(first_sound(wet_of(Chorus(rate), ChorusSettings{.delay_ms = 500, .wet = 1}, impulse(0.1f)).left),
            2045);
}

TEST(Chorus, SwingsItsSidesAQuarterPeriodApart) {
  // A period of 100 s all but stops the sweep: left waits mid-swing at 10 + 5 ms, 720 frames, and
  // right at 10 + 10 ms, 960.
  const ChorusSettings slow{.rate_hz = 0.01f, .depth_ms = 10, .delay_ms = 10, .wet = 1};
  const auto echo = wet_of(Chorus(rate), slow, impulse(0.1f));
  EXPECT_NEAR(peak_index(echo.left), 720, 1);
  EXPECT_NEAR(peak_index(echo.right), 960, 1);
}

}  // namespace
}  // namespace zov::synth
