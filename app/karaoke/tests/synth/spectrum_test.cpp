/*
 * Feeds made-up tones to the spectrum display's three steps: picking the newest samples out of the
 * engine's ring, turning a window of them into band levels, and following those levels from frame
 * to frame. The first two are checked by their results alone. `follow` keeps its state between
 * calls, so its tests pass in the counter, the clock and the frame time by hand.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "synth/spectrum.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player::spectrum {
namespace {

Window sine(double hz, double rate, float amplitude = 1) {
  Window window;
  for (std::size_t i = 0; i < window.size(); ++i) {
    window[i] = amplitude * float(std::sin(2 * std::numbers::pi * hz * double(i) / rate));
  }
  return window;
}

// Gives the last band that starts at or below the frequency; one below the first edge counts as
// band 0, and one above the last edge as the last band.
std::size_t band_of(double hz) {
  std::size_t b = 0;
  while (b + 1 < band_count && band_edge_hz(b + 1) <= hz) ++b;
  return b;
}

std::size_t loudest(const Bands& bands) {
  return std::size_t(std::max_element(bands.begin(), bands.end()) - bands.begin());
}

// Bands are smoothed in decibels, so a lone tone over silence reads far below 0 dB; its band stands out.
TEST(Spectrum, ATonePeaksInItsOwnBand) {
  for (const double hz : {100.0, 1000.0, 6000.0}) {
    const Bands raw = analyse(sine(hz, 48000), 48000);
    EXPECT_NEAR(double(loudest(raw)), double(band_of(hz)), 1) << hz;
    EXPECT_LT(raw[band_of(hz / 4)], raw[loudest(raw)] - 30) << hz;
  }
  const Bands quieter = analyse(sine(1000, 48000, 0.1f), 48000);
  EXPECT_LT(quieter[band_of(1000)], analyse(sine(1000, 48000), 48000)[band_of(1000)] - 10);
}

TEST(Spectrum, ALoneToneReadsLowerInTheWideHighBands) {
  const auto untilted_peak = [](double hz) {
    const Bands raw = analyse(sine(hz, 48000), 48000);
    // Takes off a tilt of 4.5 dB per octave around 1000 Hz, which adds about 16 dB at 12000 Hz and
    // takes away about 8 dB at 300 Hz. Left in, it would hide the drop that the test looks for.
    return raw[loudest(raw)] - 4.5 * std::log2(hz / 1000);
  };
  EXPECT_LT(untilted_peak(12000), untilted_peak(300) - 3);
}

TEST(Spectrum, ARateBelow8000OrNoneCountsAs8000) {
  const Window tone = sine(700, 8000);
  const Bands at_8000 = analyse(tone, 8000);
  EXPECT_EQ(analyse(tone, 0), at_8000);
  EXPECT_EQ(analyse(tone, 7999.5), at_8000);
  EXPECT_EQ(analyse(tone, NAN), at_8000);
  EXPECT_EQ(analyse(tone, 8000.9), at_8000);  // a whole number of hertz
}

TEST(Spectrum, SamplesThatAreNoNumberCountAsSilence) {
  // A spectrum sums over all samples of the window, so a single NaN let through would spoil every
  // band.
  Window broken = sine(1000, 48000);
  broken[100] = NAN;
  broken[200] = INFINITY;
  for (const float level : analyse(broken, 48000)) EXPECT_TRUE(std::isfinite(level));
}

TEST(Spectrum, TheFirstFrameShowsTheFloorAndReadsNothing) {
  std::optional<SpectrumState> state;
  int reads = 0;
  const Bands shown = follow(
      state, 77, [&](Window&) { ++reads; }, 48000, 10, 1.0 / 60);
  EXPECT_EQ(reads, 0);
  // The floor lies 14/54 = 0.259 of the way up, and the curve n * n * (3 - 2 * n) turns that into
  // the 0.167 expected below.
  const float n = 14.0f / 54;
  for (const float value : shown) EXPECT_NEAR(value, n * n * (3 - 2 * n), 1e-5);
  EXPECT_NEAR(shown[0], 0.167, 0.001);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->last_counter, 77u);
}

TEST(Spectrum, AStillTapFallsSilentAfterAnEighthOfASecondAndTheDisplayFollowsSlowly) {
  std::optional<SpectrumState> state;
  const Window tone = sine(1000, 48000, 0.5f);
  const auto read = [&](Window& out) { out = tone; };
  double now = 0;
  follow(state, 0, read, 48000, now, 0.02);
  for (std::uint32_t counter = 1; counter <= 40; ++counter)
    follow(state, counter * 480, read, 48000, now += 0.02, 0.02);
  const std::size_t peak = band_of(1000);
  const float loud = state->display[peak];
  const float level = state->level;
  const float heard = state->raw[peak];
  EXPECT_NEAR(loud, heard, 0.5);  // 0.8 s of a steady tone: the display has caught up
  EXPECT_NEAR(level, *std::max_element(state->raw.begin(), state->raw.end()), 0.5);

  follow(state, 40 * 480, read, 48000, now += 0.1, 0.02);  // 0.1 s without a sample: still heard
  EXPECT_EQ(state->raw[peak], heard);
  // The counter has now stood still for 0.13 s, past the limit of 0.125 s, so the raw bands drop
  // at once.
  follow(state, 40 * 480, read, 48000, now += 0.03, 0.02);
  EXPECT_EQ(state->raw[peak], silent_db);
  const float after_one = state->display[peak];
  // One frame of 0.02 s against a time constant of 0.35 s covers about 5.6 % of the way down to
  // silence.
  EXPECT_NEAR(after_one, loud + (silent_db - loud) * (1 - std::exp(-0.02 / 0.35)), 0.01);
  EXPECT_LT(state->level, level);
  EXPECT_GT(state->level, level - 5);  // the top sinks over seconds
}

TEST(Spectrum, ReadsTheNewestSamplesOfTheRingOldestFirstAcrossItsEnd) {
  synth::ScopeLive scope;
  // Each sample holds its own index, so a value read back tells where in the ring it came from.
  for (std::size_t i = 0; i < synth::ScopeLive::size; ++i) scope.samples[i].store(float(i));
  Window window;
  newest_samples(scope, 10000, window);  // the ring has wrapped once
  // The window runs from 5904 to the ring's end at 8191 and goes on from 0 to 1807.
  EXPECT_EQ(window.front(), float((10000 - 4096) % 8192));
  EXPECT_EQ(window.back(), float((10000 - 1) % 8192));
  newest_samples(scope, 100, window);  // the counter itself wraps past zero
  // 100 - 4096 wraps around in 32 bits, and because 8192 divides 2^32 the remainder is still the
  // right place, 4196.
  EXPECT_EQ(window.front(), float((100u - 4096u) % 8192u));
  EXPECT_EQ(window[4095], 99.0f);
}

}  // namespace
}  // namespace zov::player::spectrum
