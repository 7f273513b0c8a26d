/*
 * Compares the gain that filter stages have on real tones with the response computed for drawing,
 * so that the curve shown and the sound heard cannot drift apart. It also pins down when a design
 * counts as inactive, how frequencies are limited, when a stage keeps its memory, and how the
 * gains of a curve become shelves and peaks.
 */
#include "zov_synth/dsp/eq_stage.h"

#include <gtest/gtest.h>

#include "signals.h"
#include "zov_base/numeric.h"
#include "zov_synth/params.h"

namespace zov::synth {
namespace {

using namespace signals;

TEST(EqStage, EachDesignSoundsAsItsDrawnResponseSays) {
  // Expected values follow from the designs: 250 Hz is two octaves below 1000, and 12 dB per
  // octave makes about -24. A Q of 2 gives 20 * log10(2), about 6 dB, at the corner. A shelf has
  // half its decibels at its own frequency, 4 of 8.
  const struct {
    EqStage stage;
    float hz, db;
  } cases[] = {
      {EqStage::low_pass(rate, 1000, 0.707f), 100, 0},
      {EqStage::low_pass(rate, 1000, 0.707f), 1000, -3},
      {EqStage::high_pass(rate, 1000, 0.707f), 250, -24.1f},
      {EqStage::high_pass(rate, 1000, 2), 1000, 6},
      {EqStage::peak(rate, 2000, -9, 1), 2000, -9},
      {EqStage::peak(rate, 2000, -9, 1), 100, 0},
      {EqStage::low_shelf(rate, 500, 8), 60, 8},
      {EqStage::low_shelf(rate, 500, 8), 500, 4},
      {EqStage::low_shelf(rate, 500, 8), 8000, 0},
      {EqStage::high_shelf(rate, 2000, -8), 16000, -8},
      {EqStage::high_shelf(rate, 2000, -8), 2000, -4},
      {EqStage::high_shelf(rate, 2000, -8), 100, 0},
  };
  for (auto [stage, hz, db] : cases) {
    auto sound = Stereo::of(tone(hz, 1));
    stage.run(sound.span());
    // Measures the second half only, after the stage has settled from its start in silence.
    EXPECT_NEAR(gain_to_db(amplitude_at(second_half(sound.right), hz)), db, 0.1) << hz;
    EXPECT_NEAR(chain_response_db({&stage, 1}, rate, hz), db, 0.1) << hz;
  }
}

TEST(EqStage, DesignsKeepToAudibleGainsAndPossibleFrequencies) {
  // A gain of 0.04 dB in either direction gives the inactive stage, while 0.05 dB already gives an
  // active one.
  EXPECT_EQ(EqStage::peak(rate, 1000, 0.04f, 1), EqStage{});
  EXPECT_EQ(EqStage::high_shelf(rate, 1000, -0.04f), EqStage{});
  EXPECT_TRUE(EqStage::peak(rate, 1000, 0.05f, 1).active);
  EXPECT_EQ(EqStage::high_pass(rate, 1, 1), EqStage::high_pass(rate, 10, 1));
  EXPECT_EQ(EqStage::low_pass(rate, 30000, 1), EqStage::low_pass(rate, 0.49f * rate, 1));
}

TEST(EqStage, ARedesignKeepsTheMemoryOnlyWhileTheStageStaysActive) {
  auto stage = EqStage::peak(rate, 1000, 6, 1);
  stage.tick(Frame{1, -1});
  stage.redesign(EqStage::peak(rate, 1100, 5, 1));
  // Silence goes in, so whatever comes out is the ringing of the first frame, kept across the
  // redesign.
  EXPECT_NE(stage.tick(Frame{}), Frame{});
  // Passing through the inactive stage clears the memory, so the same peak afterwards starts
  // silent and no old sound bursts out.
  stage.redesign({});
  stage.redesign(EqStage::peak(rate, 1100, 5, 1));
  EXPECT_EQ(stage.tick(Frame{}), Frame{});
}

TEST(EqCurve, HasShelvesAtItsEndsAndPeaksBetween) {
  EXPECT_EQ(EqCurve{}.response_db(rate, 1000), 0);
  const EqCurve curve{.gains = {6, 0, 0, 0, 40, 0, 0, -6}};
  EXPECT_NEAR(curve.response_db(rate, 15), 6, 0.2);
  // The fifth gain asks for 40 dB but is held to 12.
  EXPECT_NEAR(curve.response_db(rate, 1600), 12, 0.1);
  EXPECT_NEAR(curve.response_db(rate, 22000), -6, 0.1);
}

}  // namespace
}  // namespace zov::synth
