/*
 * Checks the equaliser by feeding it samples and measuring what comes out. Settings are changed
 * first and reach the filters only through refresh(), which each test calls before it processes a
 * sample or asks which bands are active.
 */
#include "media/mp3_eq.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zov::player {
namespace {

// The level of a sine after the equaliser, in dB against the sine's own, once the filters have settled.
double gain_at(Mp3Eq& eq, double hz, double rate) {
  double in = 0, out = 0;
  for (int i = 0; i < static_cast<int>(rate); ++i) {
    const auto x = static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * hz * i / rate));
    const auto [left, right] = eq.process(x, x);
    // The first half second is left out while the filters settle; at 48000 that leaves samples
    // 24001 to 47999.
    if (i > rate / 2) {
      in += x * x;
      out += left * left;
    }
  }
  return 10 * std::log10(out / in);
}

TEST(Mp3Eq, PassesUnchangedWhenOffAndAppliesOnlyThePreampWhenFlat) {
  Mp3EqSettings settings;
  settings.set_preamp(6);
  settings.set_on(false);
  Mp3Eq eq(48000);
  eq.refresh(settings);
  EXPECT_EQ(eq.process(0.5f, -0.25f), std::make_pair(0.5f, -0.25f));
  settings.set_on(true);
  eq.refresh(settings);
  const auto [left, right] = eq.process(0.5f, -0.25f);
  // 6 dB is a factor of about 1.995, so 0.5 becomes about 0.998.
  EXPECT_NEAR(left, 0.5 * std::pow(10, 6 / 20.0), 1e-5);
  EXPECT_NEAR(right, -0.25 * std::pow(10, 6 / 20.0), 1e-5);
}

TEST(Mp3Eq, OneBandLiftsItsOwnTone) {
  Mp3EqSettings settings;
  settings.set_gain(4, 12);  // 1 kHz
  Mp3Eq eq(48000);
  eq.refresh(settings);
  EXPECT_NEAR(gain_at(eq, 1000, 48000), 12, 0.3);
  EXPECT_NEAR(gain_at(eq, 60, 48000), 0, 0.5);
}

TEST(Mp3Eq, LeavesOutBandsTooSmallOrTooHighForTheRate) {
  Mp3EqSettings settings;
  for (std::size_t band = 0; band < mp3_bands; ++band) settings.set_gain(band, 3);
  // A gain of 0.05 dB leaves a band out and 0.06 keeps it in.
  settings.set_gain(0, 0.05f);
  settings.set_gain(1, 0.06f);
  settings.set_gain(2, 99);
  EXPECT_EQ(settings.gain(2), 12);
  // At 22050 the limit is 0.45 × 22050 = 9922.5 Hz.
  Mp3Eq eq(22050);
  eq.refresh(settings);
  EXPECT_FALSE(eq.band_active(0));
  EXPECT_TRUE(eq.band_active(1));
  EXPECT_TRUE(eq.band_active(6));   // 6 kHz
  EXPECT_FALSE(eq.band_active(7));  // 12 kHz is above 0.45 of the rate
  EXPECT_FALSE(eq.band_active(9));
}

}  // namespace
}  // namespace zov::player
