#include "lights/tap_tempo.h"

#include <gtest/gtest.h>

namespace zov::lights {
namespace {

float tapped(std::initializer_list<double> times, float bpm = 100) {
  std::vector<double> taps;
  for (const double time : times) tap_tempo(taps, bpm, time);
  return bpm;
}

TEST(TapTempo, TakesTheLastRunOfTaps) {
  EXPECT_EQ(tapped({10}), 100);
  EXPECT_EQ(tapped({10, 10.5}), 120);
  EXPECT_EQ(tapped({10, 10.5, 13, 13.4}), 150);  // the pause starts a new count
  EXPECT_EQ(tapped({10, 10.2}), 240);            // 300 is held at 240
  EXPECT_EQ(tapped({10, 12}), 40);               // 30 is held at 40
  // Seven taps: only the last six count, so the slow first gap is left out.
  EXPECT_EQ(tapped({10, 11.9, 12.4, 12.9, 13.4, 13.9, 14.4}), 120);
}

TEST(TapTempo, KeepsTwelveTaps) {
  std::vector<double> taps;
  float bpm = 0;
  for (int i = 0; i < 20; ++i) tap_tempo(taps, bpm, 0.5 * i);
  EXPECT_EQ(taps.size(), 12u);
  EXPECT_EQ(taps.back(), 9.5);
  EXPECT_EQ(bpm, 120);
}

}  // namespace
}  // namespace zov::lights
