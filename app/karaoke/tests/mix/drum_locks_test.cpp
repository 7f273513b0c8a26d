/*
 * Drives the drum tools on a running player: the locks that hold a bass or drum sound in the rack,
 * the drum styles and the room. A test begins 0.8 seconds into a song with one bass and one kick,
 * then calls a tool and reads the result back from the rack, the kit strips or the stored style
 * settings.
 */
#include <gmock/gmock.h>

#include "config/settings.h"
#include "flow/start_song.h"
#include "mix/drum_locks.h"
#include "mix/genre.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "zov_fixtures/midi.h"

namespace zov::player {
namespace {

// A bass on channel 2 and the drums.
Bytes bass_music() {
  fixtures::MidiTrack band;
  band.program(0, 1, 33).note(0, 9600, 1, 40).note(0, 480, 9, 36);
  return fixtures::midi_file({band});
}

struct DrumTools : testing::Test {
  void SetUp() override {
    start_song(player, player.write_song("bass", bass_music()));
    player.advance(0.8);
  }
  TestApp player;
};

TEST_F(DrumTools, LockTheSongsBassAndDrumsForEverySongAndFreeThemAgain) {
  toggle_bass_lock(player);
  ASSERT_TRUE(bass_locked(player->synth));
  // Programs 32 to 39 are the eight General MIDI basses, so the first and last must hold the same
  // preset. at() throws if either has no entry.
  EXPECT_EQ(player->synth.rack.instruments.at(32), player->synth.rack.instruments.at(39));
  toggle_bass_lock(player);
  EXPECT_FALSE(bass_locked(player->synth));

  toggle_kit_lock(player->synth);
  EXPECT_TRUE(player->synth.rack.drum_lock.has_value());
  toggle_piece_lock(player->synth, 0);
  EXPECT_TRUE(player->synth.rack.pieces[0].has_value());
  EXPECT_TRUE(any_drum_lock(player->synth));
  toggle_kit_lock(player->synth);
  toggle_piece_lock(player->synth, 0);
  EXPECT_FALSE(any_drum_lock(player->synth));
}

TEST_F(DrumTools, ADrumStyleKeepsTheLevelsOfTheStyleLeft) {
  auto& kit = player->synth.mixer.kit;
  choose_drum_style(player, 3);
  EXPECT_EQ(kit[0].gain_db, 3);
  EXPECT_EQ(player->settings.style.drum_preset, 3u);
  auto louder = kit[0];
  louder.gain_db = 7;
  set_strip(player->synth, StripKind::piece, 0, louder);

  // Leaving style 3 files its levels under "d3", so coming back brings the 7 dB set by hand and
  // not the style's own 3 dB.
  choose_drum_style(player, 9);
  EXPECT_EQ(kit[0].gain_db, 0);
  EXPECT_EQ(player->settings.style.level_memory.at("d3").size(), 14u);
  choose_drum_style(player, 3);
  EXPECT_EQ(kit[0].gain_db, 7);

  choose_drum_style(player, std::nullopt);
  EXPECT_TRUE(kit[0].eq_off);
  EXPECT_FALSE(player->settings.style.drum_preset.has_value());
}

TEST_F(DrumTools, ARoomActsOnlyWhileTheSoundFollowsTheStyle) {
  player->settings.style.preset = false;
  player.take_toasts();
  choose_room(player, 9);
  EXPECT_EQ(player->settings.style.room, 6u);
  EXPECT_EQ(player.take_toasts().size(), 1u);
  // Room 9 was stored as 6, so this choice changes nothing and must stay silent.
  choose_room(player, 6);
  EXPECT_TRUE(player.take_toasts().empty());
}

}  // namespace
}  // namespace zov::player
