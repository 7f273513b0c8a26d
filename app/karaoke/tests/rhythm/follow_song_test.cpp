/*
 * Checks that the rhythm clocks take their metre and tempo from the song. The time signature is
 * read straight from MIDI bytes; the tempo and the resting are tested through the app, where each
 * frame copies the state of playback into the RhythmState.
 */
#include "rhythm/follow_song.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "flow/playback.h"
#include "flow/start_song.h"
#include "rhythm/rhythm.h"
#include "support/test_app.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

TEST(TimeSignature, IsTheFirstSensibleOneOrFourFour) {
  // The second data byte is a power of two, so 6 and 3 mean 6/8. 7/32 is passed over for the 3/4
  // after it, while a zero numerator or an event one byte short falls back to 4/4.
  const std::pair<Bytes, TimeSignature> cases[] = {
      {{0xFF, 0x58, 4, 6, 3, 24, 8}, {6, 8}},
      {{0xFF, 0x58, 4, 7, 5, 24, 8, 0, 0xFF, 0x58, 4, 3, 2, 24, 8}, {3, 4}},
      {{0xFF, 0x58, 4, 0, 2, 24, 8}, {4, 4}},
      {{0xFF, 0x58, 4, 6, 3, 24}, {4, 4}},
  };
  for (const auto& [midi, signature] : cases) EXPECT_EQ(time_signature_of(midi), signature);
}

TEST(Clocks, TakeTheSongsTempoAndRestWithIt) {
  TestApp player(
      {.settings = [](auto& settings) { settings.pads.metronome_follow = settings.pads.perc_on = true; }});
  const RhythmState& clocks = player->rhythm.state;
  EXPECT_TRUE(clocks.metronome_hold && clocks.perc_hold);

  start_song(player, player.write_song("A"));
  set_speed(player->synth, 1.25);
  player.advance(0.1);
  EXPECT_FALSE(clocks.metronome_hold || clocks.perc_hold);
  // 150 beats a minute times 100: the song's 120 multiplied by the speed of 1.25.
  EXPECT_EQ(clocks.tempo_x100, 15000u);
  EXPECT_EQ(clocks.perc_tempo_x100, 15000u);

  play_pause(player);
  player.frame();
  EXPECT_TRUE(clocks.metronome_hold && clocks.perc_hold);
}

}  // namespace
}  // namespace zov::player
