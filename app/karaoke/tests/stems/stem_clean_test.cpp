/*
 * Runs the stem cleaner on made-up tones and measures what is left. Tracks that it must not touch
 * are compared byte for byte; for the hi-hat and the kick, peaks in dB over chosen time windows
 * show the filter and the gate at work. The windows mostly keep clear of the moments where the
 * level changes, since filter and gate need time to settle.
 */
#include "stems/stem_clean.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "zov_base/numeric.h"

namespace zov::player::stemclean {
namespace {

constexpr float rate = 48000;

std::vector<float> sine(float hertz, double seconds, float level = 0.5f) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t n = 0; n < samples.size(); ++n) {
    samples[n] = level * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * n / rate));
  }
  return samples;
}

// NaN included.
bool same(const std::vector<float>& a, const std::vector<float>& b) {
  // Bytes are compared because NaN never equals itself, so == would call an untouched track with a
  // NaN changed.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// The loudest sample between two times, in dB.
float peak_db(const std::vector<float>& samples, double from, double to) {
  float peak = 0;
  // The end is left out, and both times must lie within the track, as nothing checks the index.
  for (auto n = static_cast<std::size_t>(from * rate); n < static_cast<std::size_t>(to * rate); ++n) {
    peak = std::max(peak, std::abs(samples[n]));
  }
  return gain_to_db(peak);
}

TEST(StemClean, LeavesAloneWhatItDoesNotKnowOrCannotTrust) {
  const auto tone = sine(50, 0.5);
  auto nan_in_right = tone;
  nan_in_right[100] = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* role;
    std::vector<float> left;
    std::vector<float> right;
  };
  // In turn: a role in the wrong case, a role with no treatment, a track under 0.2 s, a NaN in the
  // right channel alone, and channels of unequal length.
  const Case cases[] = {
      {"Kick", tone, {}},
      {"vocal", tone, {}},
      {"hihat", sine(50, 0.19), {}},
      {"hihat", tone, nan_in_right},
      {"hihat", tone, sine(50, 0.4)},
  };
  // Copied, since cleaning works in place.
  for (Case c : cases) {
    const auto left = c.left;
    const auto right = c.right;
    clean(c.role, rate, c.left, c.right);
    EXPECT_TRUE(same(c.left, left) && same(c.right, right)) << c.role << " " << left.size() / rate;
  }
  // 0.2 s, or 9600 samples, is long enough to be treated; the 0.19 s above is not.
  auto just_long_enough = sine(50, 0.2);
  const auto before = just_long_enough;
  clean("hihat", rate, just_long_enough, {});
  EXPECT_NE(just_long_enough, before);
}

TEST(StemClean, TakesTheLowsOutOfAHiHatAndPullsItsQuietPartsDown) {
  auto low = sine(50, 1);
  band_filter(300, 0, rate, low);
  EXPECT_LT(peak_db(low, 0.5, 1), -6 - 60);  // 24 dB to the octave, 2.6 octaves down

  // A loud second, then a faint one far below the gate's threshold.
  auto track = sine(6000, 1, 0.5f);
  const auto faint = sine(6000, 1, 0.0005f);
  track.insert(track.end(), faint.begin(), faint.end());
  clean("hihat", rate, track, {});
  EXPECT_NEAR(peak_db(track, 0.2, 0.9), gain_to_db(0.5f), 0.5);
  // 0.0005 is about -66 dB, and the closed gate takes 20 dB more, to about -86. Measuring from 1.6
  // s gives it 0.6 s to close after the loud part.
  EXPECT_NEAR(peak_db(track, 1.6, 2), gain_to_db(0.0005f) - 20, 1);
}

TEST(StemClean, OpensTheKickGateJustBeforeEachHit) {
  // Hits of 50 ms every second, with the room's hum between them.
  std::vector<float> track = sine(80, 3, 0.002f);
  const auto hit = sine(80, 0.05, 0.8f);
  // Hits start at 0.5, 1.5 and 2.5 s.
  for (double at = 0.5; at < 3; at += 1) {
    std::ranges::copy(hit, track.begin() + static_cast<std::ptrdiff_t>(at * rate));
  }
  // A copy that is only filtered. Subtracting its level from the cleaned track's cancels the
  // filter's share and leaves the gate's gain.
  auto low_passed = track;
  band_filter(0, 9000, rate, low_passed);
  clean("kick", rate, track, {});

  const double hit_at = 1.5;
  const auto gain_at = [&](double from, double to) {
    return peak_db(track, from, to) - peak_db(low_passed, from, to);
  };
  EXPECT_NEAR(gain_at(hit_at - 0.005, hit_at), 0, 3);  // already open, 5 ms ahead
  EXPECT_NEAR(gain_at(hit_at, hit_at + 0.05), 0, 0.5);
  // The hum between hits, from 1.2 to 1.4 s, when the gate has long closed after the hit at 0.5 s.
  EXPECT_NEAR(gain_at(hit_at - 0.3, hit_at - 0.1), -24, 1);
}

}  // namespace
}  // namespace zov::player::stemclean
