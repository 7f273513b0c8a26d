/*
 * Plays tones and noise through the enhancer in short blocks and compares levels before and after.
 * Measurements of tone use signals so quiet that the level-dependent stages stay at rest, while
 * other tests drive those stages on purpose. The enhancer keeps state between calls, such as its
 * fade and what it has learnt of the bass, so a test either starts a new one or relies on the
 * order of its calls.
 */
#include "zov_synth/effects/enhancer.h"

#include <gtest/gtest.h>

#include "effects/fixed_bands.h"
#include "signals.h"

namespace zov::synth {
namespace {

using namespace signals;

// The enhancer comes by reference, so its state carries over to the next call, while the sound is
// a copy and the caller's stays as it was.
Stereo play(Enhancer& enhancer, Stereo sound, EnhancerOverlap overlap = {}) {
  for (std::size_t at = 0; at < sound.left.size(); at += 480)
    enhancer.process(sound.span().subspan(at, 480), overlap);
  return sound;
}

Enhancer switched_on(EnhancerMode mode = EnhancerMode::gentle) {
  Enhancer enhancer(rate);
  enhancer.set_mode(mode);
  return enhancer;
}

// Quiet enough to leave the compressor and the balance at rest.
float gain_db(float hz, EnhancerMode mode, EnhancerOverlap overlap = {}, float right_sign = 1) {
  constexpr float quiet = 0.0003f;
  auto enhancer = switched_on(mode);
  // With right_sign at -1 the sides cancel in the middle, which leaves a pure side signal for the
  // width tests.
  const auto sound = play(enhancer, {tone(hz, quiet, 1), tone(hz, right_sign * quiet, 1)}, overlap);
  // The second half is read because the first holds the fade in.
  return gain_to_db(amplitude_at(second_half(sound.left), hz) / quiet);
}

TEST(Enhancer, FadesInAndOutAndIsOtherwiseAbsent) {
  const Stereo music{noise(0.3f, 0.5f, 1), noise(0.3f, 0.5f, 2)};
  Enhancer enhancer(rate);
  EXPECT_TRUE(play(enhancer, music) == music);

  // The first sample still equals the input, so the fade starts from nothing, and half a second is
  // enough for it to end, as the exact last sample after switching off shows.
  enhancer.set_mode(EnhancerMode::strong);
  const auto fading_in = play(enhancer, music);
  EXPECT_EQ(fading_in.left.front(), music.left.front());
  EXPECT_NE(fading_in.left.back(), music.left.back());

  enhancer.set_mode(EnhancerMode::off);
  const auto fading_out = play(enhancer, music);
  EXPECT_NE(fading_out.left.front(), music.left.front());
  EXPECT_EQ(fading_out.left.back(), music.left.back());
}

TEST(Enhancer, ShapesTheToneAndStepsBackFromWhatAnInsertDoes) {
  using enum EnhancerMode;
  const EnhancerOverlap compressed{.has_compressor = true};
  EXPECT_NEAR(gain_db(20, gentle, compressed), 2.5, 0.2);
  EXPECT_NEAR(gain_db(300, strong, compressed), -4, 0.3);
  // Differences between two runs cancel the fixed tone curve and leave the one factor that the
  // overlap takes away, here 1.65 or 4.35 dB.
  EXPECT_NEAR(gain_db(1000, strong) - gain_db(1000, strong, compressed), gain_to_db(1.65f), 0.05);
  EXPECT_NEAR(gain_db(20000, strong) - gain_db(20000, strong, {.has_exciter = true}),
              gain_to_db(1.297f / 1.089f), 0.1);
  EXPECT_NEAR(gain_db(5000, strong, {}, -1) - gain_db(5000, strong, {.has_width = true}, -1),
              gain_to_db(1.6f / 1.18f), 0.1);
}

TEST(Enhancer, DesignsItsFixedBandsToLoseJustOverThreeDecibelsAtTheirCorners) {
  struct Case {
    EqStage FixedBands::*band;
    float corner_hz;
    float passed_hz;  // where the band lets the sound through
  };
  // The passed frequency lies two octaves from the corner, on the side the band keeps.
  constexpr Case cases[] = {
      {&FixedBands::low, 150, 37.5f},         {&FixedBands::mid_high_pass, 400, 1600},
      {&FixedBands::mid_low_pass, 3000, 750}, {&FixedBands::high, 5000, 20000},
      {&FixedBands::exciter, 4500, 18000},    {&FixedBands::side, 250, 1000},
  };
  const auto bands = FixedBands::design(rate);
  for (const auto& [band, corner_hz, passed_hz] : cases) {
    const std::span stage(&(bands.*band), 1);
    // The designs divide by 1.4, so each corner keeps 1.4 / 2 of its level.
    EXPECT_NEAR(chain_response_db(stage, rate, corner_hz), -3.098f, 0.005f) << corner_hz;
    EXPECT_NEAR(chain_response_db(stage, rate, passed_hz), 0, 0.05f) << corner_hz;
  }
}

TEST(Enhancer, CompressesALoudMixAndKeepsMonoMono) {
  auto enhancer = switched_on();
  const auto sound = play(enhancer, Stereo::of(tone(1000, 1, 1)));
  EXPECT_NEAR(peak(second_half(sound.left)), 0.7, 0.05);
  EXPECT_TRUE(sound.left == sound.right);
}

TEST(Enhancer, LearnsThatASongLacksBassAndForgetsItForTheNext) {
  // Takes the enhancer by value, so that measuring does not change what the caller's has learnt.
  const auto bass_gain = [](Enhancer enhancer) {
    return amplitude_at(play(enhancer, Stereo::of(tone(40, 0.0003f, 0.2f))).left, 40) / 0.0003f;
  };
  auto enhancer = switched_on();
  play(enhancer, Stereo::of(tone(1000, 0.1f, 8)));
  const float learnt = bass_gain(enhancer);
  enhancer.reset_dynamics();
  // Eight seconds without bass are two time constants of 4 s towards a lift of 4 dB: 4 * (1 -
  // exp(-2)) = 3.46 dB.
  EXPECT_NEAR(gain_to_db(learnt / bass_gain(enhancer)), 4 * (1 - std::exp(-2)), 0.2);
}

TEST(Enhancer, LetsABrokenSamplePassWithoutHarm) {
  auto enhancer = switched_on();
  auto sound = Stereo::of(tone(1000, 0.1f));
  sound.left[100] = NAN;
  // The good side of the broken frame comes out as it went in, and the tone still sounds later, so
  // the NaN has not settled in the state.
  const auto out = play(enhancer, sound);
  EXPECT_EQ(out.right[100], sound.right[100]);
  EXPECT_GT(amplitude_at(second_half(out.left), 1000), 0.1f);
}

}  // namespace
}  // namespace zov::synth
