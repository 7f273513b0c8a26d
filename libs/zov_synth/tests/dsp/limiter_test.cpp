#include "zov_synth/dsp/limiter.h"

#include <gmock/gmock.h>

#include <cmath>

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

// The limiter frame by frame as plainly as it can be written, with the window's maximum found again by a
// scalar walk of all 64 peaks whenever the largest leaves.
struct PlainLimiter {
  float delay[64][2] = {};
  float peaks[64] = {};
  std::size_t pos = 0;
  float gain = 1;
  float window_max = 0;
  float release = 1 - std::exp(-1 / (rate * 0.15f));

  static float clip(float x) {
    const float a = std::abs(x);
    return a > 0.9f ? std::copysign(0.9f + 0.1f * std::tanh((a - 0.9f) / 0.1f), x) : x;
  }

  void process(float& left, float& right, float master) {
    float x = left * master, y = right * master;
    if (!std::isfinite(x)) x = 0;
    if (!std::isfinite(y)) y = 0;
    const float dx = delay[pos][0], dy = delay[pos][1], leaving = peaks[pos];
    const float p = std::max(std::abs(x), std::abs(y));
    delay[pos][0] = x, delay[pos][1] = y, peaks[pos] = p;
    pos = (pos + 1) & 63;
    if (p >= window_max) {
      window_max = p;
    } else if (leaving >= window_max) {
      window_max = 0;
      for (float peak : peaks) window_max = std::max(window_max, peak);
    }
    const float m = std::max(leaving, window_max);
    const float target = m > 0.89f ? 0.89f / m : 1;
    gain += (target - gain) * (gain > target ? 0.1036058f : release);
    left = clip(dx * gain), right = clip(dy * gain);
  }
};

// Bursts that die away leave the largest peak of the window again and again, which sends the limiter to
// its search of the window; blocks of changing lengths cross the ring's end at every point.
TEST(Limiter, GivesTheSameSamplesAsItsPlainTwin) {
  auto sound = Stereo::of(noise(0.3f, 1));
  const auto bursts = noise(1, 1, 7);
  for (std::size_t i = 0; i < sound.left.size(); ++i) {
    const float envelope = 3 * std::exp(-static_cast<float>(i % 701) / 40);
    sound.left[i] += envelope * bursts[i];
    sound.right[i] -= 0.5f * envelope * bursts[(i * 7) % bursts.size()];
  }
  sound.left[900] = NAN;
  auto expected = sound;
  PlainLimiter twin;
  for (std::size_t i = 0; i < expected.left.size(); ++i)
    twin.process(expected.left[i], expected.right[i], 1.5f);

  Limiter limiter(rate);
  for (std::size_t at = 0, length = 1; at < sound.left.size(); at += length, length = length % 97 + 13) {
    const auto count = std::min(length, sound.left.size() - at);
    const Frame peak = limiter.process(
        {std::span(sound.left).subspan(at, count), std::span(sound.right).subspan(at, count)}, 1.5f);
    EXPECT_EQ(peak.left, signals::peak(std::span(expected.left).subspan(at, count)));
  }
  EXPECT_EQ(sound, expected);
}

}  // namespace
}  // namespace zov::synth
