/*
 * Checks the stage layouts, which spread a song's instruments by writing pan, reverb and treble
 * into the channel and kit strips. A layout notes its changes in an undo list so that they can be
 * taken back, while the user's own moves and the mix kept between songs stay free of them. Layout
 * 0 removes the placement.
 */
#include <gmock/gmock.h>

#include "config/settings.h"
#include "flow/start_song.h"
#include "mix/mix_memory.h"
#include "mix/stage_layout.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "zov_fixtures/midi.h"

namespace zov::player {
namespace {

using testing::FloatEq;

// Guitars on channels 1 and 2, a piano on 3 and an organ on 4 (counted from 1), with a kick and a snare.
Bytes band_music() {
  fixtures::MidiTrack band;
  for (const auto& [channel, program] : {std::pair{0, 25}, {1, 27}, {2, 0}, {3, 16}})
    band.program(0, channel, program).note(0, 9600, channel, 60);
  band.note(0, 480, 9, 36).note(480, 480, 9, 38);
  return fixtures::midi_file({band});
}

struct Stage : testing::Test {
  void SetUp() override {
    start_song(player, player.write_song("band", band_music()));
    player.advance(0.8);
  }
  const synth::StripParams& channel(std::size_t index) { return player->synth.mixer.channels[index]; }
  TestApp player;
};

TEST_F(Stage, PlacesEachFamilyAcrossTheStage) {
  apply_stage_layout(player, 1);
  // Two guitars get mirrored places, -0.6 and 0.6, so they do not sit on top of each other.
  EXPECT_THAT(channel(0).pan, FloatEq(-0.6f));
  EXPECT_THAT(channel(1).pan, FloatEq(0.6f));
  EXPECT_THAT(channel(0).reverb_add, FloatEq(0.125f));
  EXPECT_THAT(channel(2).pan, FloatEq(0.6f));
  EXPECT_THAT(channel(3).pan, FloatEq(-0.8f));
  const auto& kick = player->synth.mixer.kit[0];
  EXPECT_THAT(kick.reverb_add, FloatEq(0.35f));
  EXPECT_THAT(kick.eq_high_db, FloatEq(-4.5f));
  // The strip's EQ has to be on for the treble cut to be heard, so the layout switches it on.
  EXPECT_FALSE(kick.eq_off);
  EXPECT_THAT(player->synth.mixer.kit[1].pan, FloatEq(0.04f));
  EXPECT_EQ(player->settings.stage.layout, 1u);
}

TEST_F(Stage, TakesItsChangesBackButKeepsWhatTheUserMovedSince) {
  auto boosted = channel(2);
  boosted.eq_high_db = 3;
  boosted.eq_off = false;
  set_strip(player->synth, StripKind::channel, 2, boosted);
  apply_stage_layout(player, 1);
  EXPECT_EQ(channel(2).eq_high_db, 3);  // a shaped treble is left alone

  auto moved = channel(1);
  // The layout had put this guitar at 0.6. Moving it to 0.1 makes the pan the user's own, so the
  // kept mix holds it and taking the layout back leaves it there.
  moved.pan = 0.1f;
  set_strip(player->synth, StripKind::channel, 1, moved);
  // The mix kept between songs never holds the placement.
  EXPECT_EQ(general_mix(player).channels[0].pan, 0);
  EXPECT_EQ(general_mix(player).channels[1].pan, 0.1f);

  apply_stage_layout(player, 0);
  EXPECT_EQ(channel(0).pan, 0);
  EXPECT_EQ(channel(0).reverb_add, 0);
  // The layout had switched this EQ on, so taking it back switches it off as well.
  EXPECT_TRUE(player->synth.mixer.kit[0].eq_off);
  EXPECT_EQ(player->synth.mixer.kit[0].eq_high_db, 0);
  EXPECT_EQ(channel(1).pan, 0.1f);
  EXPECT_EQ(channel(2).eq_high_db, 3);
}

TEST_F(Stage, WideStereoLeavesAStripWithALowBoostSwitchedOn) {
  auto& kit = player->synth.mixer.kit;
  auto warm = kit[0];
  warm.eq_low_db = 4;
  warm.eq_off = false;
  set_strip(player->synth, StripKind::piece, 0, warm);
  // The snare's EQ is on but flat, so the layout may switch it off; the kick's 4 dB low boost
  // would be lost that way.
  set_strip(player->synth, StripKind::piece, 1, {.eq_off = false});
  apply_stage_layout(player, 5);
  EXPECT_FALSE(kit[0].eq_off);
  EXPECT_THAT(kit[1].reverb_add, FloatEq(-0.1f));
  EXPECT_TRUE(kit[1].eq_off);
}

TEST_F(Stage, PlacesEachNewSongOnceUnlessItsMixIsLocked) {
  player->settings.stage.layout = 2;
  start_song(player, player.write_song("again", band_music()));
  player.advance(1.5);
  EXPECT_THAT(channel(0).pan, FloatEq(-0.45f));
  auto moved = channel(0);
  moved.pan = 0.2f;
  set_strip(player->synth, StripKind::channel, 0, moved);
  // More playing time must not place the song again, or the pan would jump from 0.2 back to -0.45.
  player.advance(0.5);
  EXPECT_EQ(channel(0).pan, 0.2f);

  lock_song_mix(player);
  start_song(player, player.write_song("other", band_music()));
  player.advance(0.2);
  start_song(player, player.write_song("again", band_music()));
  player.advance(1.5);
  // An empty undo list shows that no placement was made for the locked mix.
  EXPECT_EQ(player->mix.stage.undo.size(), 0u);
}

}  // namespace
}  // namespace zov::player
