/*
 * Checks the two parts that even out loudness, by playing steady levels into them and reading the
 * gain they settle on. Leveler steers a song towards a target level; LoudnessMatch scales stems to
 * the loudness of MIDI songs.
 */
#include <gmock/gmock.h>

#include "mixer/leveler.h"
#include "mixer/loudness_match.h"
#include "signals.h"
#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float block_seconds = 0.05f;

class Levelling : public testing::Test {
 protected:
  // Feeds a tone of that level on the second pair, and returns the gain in dB at which it comes out.
  float hear(float level_db, float seconds, float spike = 0) {
    auto tone = signals::tone(4000, std::sqrt(2.0f) * db_to_gain(level_db), block_seconds);
    tone[0] = spike;
    for (float done = 0; done < seconds; done += block_seconds) {
      // The leveler changes the buses in place, so each block needs a fresh copy of the tone.
      std::ranges::copy(tone, buses[1].left.begin());
      std::ranges::copy(tone, buses[1].right.begin());
      leveler.process(buses, tone.size());
    }
    return gain_to_db(buses[1].left[tone.size() - 1] / tone.back());
  }

  std::vector<Bus> buses{2};
  Leveler leveler{signals::rate};
};

TEST_F(Levelling, BringsMusicToTheTargetWithinItsRange) {
  EXPECT_EQ(hear(-24, 1), 0) << "off";
  leveler.configure(true, -18);
  // The first two levels reach -18 exactly. -40 would need 22 dB and gets 9, and -3 would need -15
  // and gets -12.
  for (const auto& [level_db, gain_db] : {std::pair{-24, 6}, {-12, -6}, {-40, 9}, {-3, -12}}) {
    EXPECT_NEAR(hear(level_db, 30), gain_db, 0.2f) << level_db;
  }
  leveler.configure(false, -18);
  EXPECT_EQ(hear(-24, 10), 0);
}

TEST_F(Levelling, NeverBoostsPeaksFarIntoTheLimiter) {
  leveler.configure(true, -18);
  // The level asks for 12 dB, but a peak of 0.705 allows only 6, which already takes it to 1.41.
  EXPECT_NEAR(hear(-30, 20, 0.705f), 6, 0.1f);
}

TEST_F(Levelling, HoldsThroughSilenceAndThenMeasuresAfresh) {
  leveler.configure(true, -18);
  const float for_loud_song = hear(-9, 10);
  EXPECT_NEAR(hear(-90, 5), for_loud_song, 0.01f);
  EXPECT_GT(hear(-24, 2), 4);
}

TEST(LoudnessMatch, SteersStemsToWhatMidiSongsWereLike) {
  LoudnessMatch match;
  const auto play_stems = [&](float mean_square) {
    for (int i = 0; i < 40; ++i)
      match.hear_stems(mean_square * std::pow(match.stem_level(), 2.0f), block_seconds);
  };
  play_stems(0.01f);
  EXPECT_EQ(match.stem_level(), 1) << "nothing to match yet";

  match = {};
  for (const float useless : {0.0f, -1.0f, NAN, INFINITY}) match.seed(useless);
  match.hear_midi(1e-7f, 1);
  match.hear_midi(0.04f, block_seconds);
  // A seed no longer counts once a MIDI song was heard.
  match.seed(0.5f);
  EXPECT_EQ(match.midi_loudness(), 0.04f);
  play_stems(0.01f);
  // The level is the root of 0.04 / 0.01, which is 2.
  EXPECT_NEAR(match.stem_level(), 2, 0.02f);
}

}  // namespace
}  // namespace zov::synth
