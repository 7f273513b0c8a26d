/*
 * Follows the mixer from song to song and checks whose values apply: the user's general mix, the
 * mix inside a song's file, a mix locked to a song, or what the player itself set for one song.
 * Most tests set a gain, start the mixed song, change or lock something, then start the plain song
 * to see what is left. general_mix tells what would be kept for songs in general, which may differ
 * from the live strips while a song plays.
 */
#include <gmock/gmock.h>

#include "app/life_cycle.h"
#include "flow_player.h"
#include "mix/mix_memory.h"
#include "synth/mixer.h"
#include "synth/presets.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

constexpr std::size_t bass = Tune::bass_channel;

class SongMix : public testing::Test {
 protected:
  const synth::StripParams& strip() { return player->synth.mixer.channels[bass]; }

  // Takes the way of a user's change, through set_strip, which is given a whole strip; the copy
  // keeps the other values as they were.
  void set_gain(float db) {
    auto changed = strip();
    changed.gain_db = db;
    set_strip(player->synth, StripKind::channel, bass, changed);
  }

  // Must stay above the two songs, whose initialisers write through it: members are built in the
  // order they are declared.
  FlowPlayer player;
  const songdb::Song plain = player.write_tune("A1");
  // Besides a gain, the file brings things the player must cope with: an effect of an unknown kind
  // ahead of a known one, a mute on the drums, and a channel far beyond MIDI's sixteen.
  const songdb::Song mixed = player.write_tune(
      "B2", {.mix = {.strips = {{.ch = bass, .gain_db = 4, .fx = {{.kind = "Unheard of"}, {.kind = "Delay"}}},
                                {.ch = drum_channel, .mute = true},
                                {.ch = 200}}}});
};

TEST_F(SongMix, AFilesMixLastsForItsSongUnlessTheUserWorksOnIt) {
  set_gain(-1);
  start_song(player, mixed);
  // The file's gain is added to the user's: -1 + 4 = 3.
  EXPECT_EQ(strip().gain_db, 3);
  // The unknown effect takes up no slot, so the delay lands in the first.
  EXPECT_EQ(strip().fx[0].value().kind, synth::InsertKind::delay);
  EXPECT_FALSE(player->synth.mixer.channels[drum_channel].mute);
  player.advance(1);
  // While the song plays at 3, the general mix still holds the user's -1 and no delay.
  EXPECT_EQ(general_mix(player).channels[bass], (synth::StripParams{.gain_db = -1}));
  start_song(player, plain);
  EXPECT_EQ(strip(), (synth::StripParams{.gain_db = -1}));

  start_song(player, mixed);
  // A change made during the song is the user's, and stays as the value set: 5, with the file's 4
  // not taken off again.
  set_gain(5);
  start_song(player, plain);
  EXPECT_EQ(strip().gain_db, 5);
}

TEST_F(SongMix, ALockedMixComesWithItsSongAndGoesWithIt) {
  set_gain(-1);
  start_song(player, mixed);
  set_gain(6);
  set_key(player->synth, 3);
  lock_song_mix(player);
  // Locking again replaces the song's stored mix instead of adding a second.
  lock_song_mix(player);
  EXPECT_EQ(player->settings.songs.mixes.size(), 1u);
  // Without a lock the 6 set during this song would have become the general gain, as 5 did in the
  // test above; the lock gives it to the song and the general mix returns to -1.
  EXPECT_EQ(general_mix(player).channels[bass].gain_db, -1);
  start_song(player, plain);
  EXPECT_EQ(strip().gain_db, -1);

  // Drops the toasts so far, so that the one checked next comes from this start.
  player.take_toasts();
  start_song(player, mixed);
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre("ใช้มิกเซอร์ที่ล็อคไว้กับเพลงนี้"));
  // The locked gain is used as stored, without the file's 4 on top.
  EXPECT_EQ(strip().gain_db, 6);
  EXPECT_EQ(player->synth.transport.key, 3);
  EXPECT_EQ(general_mix(player).channels[bass].gain_db, -1);

  unlock_song_mix(player, show_pass(player, LockedButton::forget_song_mix).value());
  EXPECT_FALSE(is_mix_locked(player));
  // With the lock gone, the strips as they stand become the general mix: 6, no longer -1.
  EXPECT_EQ(general_mix(player).channels[bass].gain_db, 6);
}

// What the host does to a locked song's strips is kept with the song at the next save, not with the general
// mix.
TEST_F(SongMix, ASaveKeepsTheLockedSongsStripsAsTheyAreNow) {
  set_gain(-1);
  start_song(player, mixed);
  lock_song_mix(player);
  set_gain(2);
  save(player);
  ASSERT_EQ(player->settings.songs.mixes.size(), 1u);
  EXPECT_EQ(player->settings.songs.mixes[0].channels[bass].gain_db, 2);
  EXPECT_EQ(player->settings.mixer.general_mix->first[bass].gain_db, -1);

  start_song(player, plain);
  EXPECT_EQ(strip().gain_db, -1);
  save(player);
  // The live gain is -1 at this save, and must not be written over the locked song's 2.
  EXPECT_EQ(player->settings.songs.mixes[0].channels[bass].gain_db, 2) << "another song leaves it alone";
  start_song(player, mixed);
  EXPECT_EQ(strip().gain_db, 2);
}

// A pin is the song's own: another song starts without it, and only a locked mix brings it back.
TEST_F(SongMix, APinnedSoundLastsForItsSongAndComesBackWithItsLockedMix) {
  start_song(player, mixed);
  pick_preset(player->synth, bass, 3);
  start_song(player, plain);
  EXPECT_EQ(channel_choice(player->synth, bass), std::nullopt);
  start_song(player, mixed);
  EXPECT_EQ(channel_choice(player->synth, bass), std::nullopt) << "kept without a lock";

  pick_preset(player->synth, bass, 3);
  lock_song_mix(player);
  ASSERT_EQ(player->settings.songs.mixes.size(), 1u);
  EXPECT_EQ(player->settings.songs.mixes[0].pins[bass], 3u);
  EXPECT_EQ(player->settings.songs.mixes[0].pins[drum_channel], std::nullopt);
  start_song(player, plain);
  EXPECT_EQ(channel_choice(player->synth, bass), std::nullopt);
  start_song(player, mixed);
  EXPECT_EQ(channel_choice(player->synth, bass), 3u);
}

TEST_F(SongMix, WhatThePlayerDidForOneSongIsNotPartOfTheGeneralMix) {
  // Sets up three sources of change: part locks by the setting, a mute and a solo by the user, and
  // below an amplifier put on the bass by the player.
  player->settings.show.part_lock = {true, false, true, true};
  set_strip(player->synth, StripKind::piece, 1, {.mute = true, .solo = true});
  start_song(player, plain);
  auto amped = strip();
  amped.rig[0] = synth::InsertParams::of(synth::InsertKind::amp_bass);
  // Going through pending_strips marks the change as the player's own, unlike set_strip, so the
  // amplifier stays out of the general mix.
  change_strip(player->synth, player->mix.pending_strips, bass, amped);
  player.advance(1);
  EXPECT_TRUE(strip().mute);
  EXPECT_TRUE(player->synth.mixer.kit[0].mute);

  // The effects are copied from the live mixer because they are not in question; the rest are
  // defaults, so a part lock's mute, the amplifier or the solo would show up as a difference.
  MixerState expected{.fx = player->synth.mixer.fx};
  expected.kit[1].mute = true;  // by the user
  EXPECT_EQ(general_mix(player), expected);

  player->settings.show.part_lock = {};
  apply_strip_changes(player);
  EXPECT_FALSE(strip().mute);
  EXPECT_TRUE(player->synth.mixer.kit[1].mute);
}

// The locked parts are the setting's: a song's locked mix neither unmutes them nor keeps them muted once
// cleared.
TEST_F(SongMix, LockedPartsStayMutedThroughALockedMixAndAResetAndLeaveNeither) {
  const auto kick = [&] { return player->synth.mixer.kit[0].mute; };
  // The third flag alone is enough to mute piece 0, the kick.
  player->settings.show.part_lock = {false, false, true, false};
  start_song(player, mixed);
  ASSERT_TRUE(kick());
  lock_song_mix(player);
  ASSERT_EQ(player->settings.songs.mixes.size(), 1u);
  EXPECT_FALSE(player->settings.songs.mixes[0].kit[0].mute) << "stored with the song";

  start_song(player, plain);
  start_song(player, mixed);
  EXPECT_TRUE(kick()) << "under the locked mix";
  reset_song_channels(player, show_pass(player, LockedButton::reset_mix).value());
  EXPECT_TRUE(kick()) << "after the song's channels were reset";
  // Swaps the locked parts while the locked mix is in use: the kick must be freed and the other
  // parts muted, and the reset that follows must not undo that.
  player->settings.show.part_lock = {true, true, false, false};
  apply_strip_changes(player);
  EXPECT_FALSE(kick());
  reset_song_channels(player, show_pass(player, LockedButton::reset_mix).value());
  EXPECT_TRUE(strip().mute) << "the bass";
  EXPECT_TRUE(player->synth.mixer.channels[drum_channel].mute) << "the kit";
}

}  // namespace
}  // namespace zov::player
