/*
 * Runs tones through a strip's effects with one NaN sample planted in the left side, and checks
 * that the damage stays within its own frame and leaves no trace in the compressor.
 */
#include "mixer/stem_strip.h"

#include <gtest/gtest.h>

#include "signals.h"
#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

using namespace signals;

Stereo damaged_at(std::size_t frame) {
  auto sound = Stereo::of(tone(1000, 0.5f, 0.01f));
  sound.left[frame] = NAN;
  return sound;
}

TEST(StemStrip, SilencesADamagedFrameOnBothSides) {
  StemStrip strip;
  strip.set_fx({.on = true});
  auto sound = damaged_at(100);
  const auto before = sound;
  strip.run_effects(sound.span(), rate);
  EXPECT_EQ(sound.left[100], 0);
  EXPECT_EQ(sound.right[100], 0);
  // With the compressor off, the frame after the damage comes through unchanged.
  EXPECT_EQ(sound.right[101], before.right[101]);
}

TEST(StemStrip, ADamagedFrameLeavesTheCompressorAsIfNew) {
  StemStrip strip;
  strip.set_fx({.on = true, .comp = true});
  auto loud = Stereo::of(tone(1000, 0.5f, 0.1f));
  strip.run_effects(loud.span(), rate);
  auto damaged = damaged_at(100);
  strip.run_effects(damaged.span(), rate);

  // With the envelope at silence again, the next frame takes the whole make-up of -18 dB at 3:1.
  auto next = Stereo::of(tone(1000, 0.5f, 0.01f));
  const auto before = next;
  strip.run_effects(next.span(), rate);
  // The tone starts at zero, which stays zero under any gain, so frame 1 is compared.
  EXPECT_NEAR(next.left[1], before.left[1] * db_to_gain(4.8f), 1e-5f);
  EXPECT_GT(peak(next.left), 0.5f);
}

}  // namespace
}  // namespace zov::synth
