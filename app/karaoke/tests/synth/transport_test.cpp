/*
 * Drives key, speed, stems, pause, seek and holds through the transport's calls, then checks the
 * stored values, the queued commands or the position that the engine reaches. Tests that play a
 * song must let blocks run before they look, since the engine learns of a change only from the
 * queue.
 */
#include "synth/transport.h"
#include "synth/stem_mixer.h"
#include "synth_rig.h"

namespace zov::player {
namespace {

using Transport = SynthRig;

TEST_F(Transport, KeyAndSpeedKeepToTheirRangesAndTheKeySparesTheDrums) {
  add_fonts(1);
  forget_sent();
  set_key(synth, 20);
  const auto layouts = sent<cmd::SetSlotLayout>();
  ASSERT_EQ(layouts.size(), 2);
  EXPECT_EQ(layouts[0].layout.transpose, 12);
  EXPECT_EQ(layouts[1].layout.transpose, 0);

  // Speeds are rounded to three decimals and held between 0.5 and 1.5. The NaN row expects the
  // speed that the row before it left.
  for (const auto& [asked, kept] : {std::pair(1.23456, 1.235), {0.3, 0.5}, {2.0, 1.5}, {NAN, 1.5}}) {
    set_speed(synth, asked);
    EXPECT_EQ(synth.transport.speed, kept) << asked;
  }
}

TEST_F(Transport, AStemSongPlaysInItsOwnKeyAndSpeed) {
  set_key(synth, 3);
  set_speed(synth, 1.2);
  set_stem_mode(synth, true);
  forget_sent();
  set_key(synth, 5);
  set_speed(synth, 0.8);
  EXPECT_EQ(std::pair(synth.transport.key, synth.transport.speed), std::pair(0, 1.0));
  EXPECT_TRUE(sent_nothing());
}

TEST_F(Transport, AMidiSongsStemsAreHeardOnlyWhileTheyFitIt) {
  load_song(synth, std::make_shared<const synth::StemSet>(1), {{}});
  set_stem_rate(synth, 1.1, 1);
  // The stems were made for speed 1.1 while the song still plays at 1.0; they fit once the speeds
  // agree, and no longer once the key moves.
  EXPECT_FALSE(sent<cmd::SetStemsOn>().back().on);
  set_speed(synth, 1.1);
  EXPECT_TRUE(sent<cmd::SetStemsOn>().back().on);
  set_key(synth, 1);
  EXPECT_FALSE(sent<cmd::SetStemsOn>().back().on);
}

TEST_F(Transport, PausesSeeksAndEndsOnce) {
  set_song(synth, song_lasting(2), nullptr);
  toggle_pause(synth);
  play_for(0.5);
  toggle_pause(synth);
  play_for(0.5);
  EXPECT_NEAR(song_position(synth), 0.5, 0.02);

  seek(synth, 1.8);
  toggle_pause(synth);
  int ends = 0;
  for (int step = 0; step < 20; ++step) {
    play_for(0.1);
    // Taking the end also clears it, so the sum over 2 s of steps, with 0.2 s of song left, stays
    // at 1.
    ends += take_song_end(synth);
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(synth.transport.play_state, PlayState::stopped);
}

TEST_F(Transport, ASongThatWaitsIsNotEndedByWhatTheSongBeforeDidAndStartsWhenNothingHoldsIt) {
  set_song(synth, song_lasting(5), nullptr);
  play(synth);
  play_for(1);

  set_song(synth, song_lasting(5), nullptr);
  hold(synth, Hold::audio);
  hold(synth, Hold::sounds);
  play(synth);
  // Nothing has been played since the change, so the engine's last report is still of the old
  // song, one second in.
  EXPECT_FALSE(take_song_end(synth));
  EXPECT_EQ(song_position(synth), 0) << "the engine still tells of the first song";
  play_for(0.1);
  EXPECT_FALSE(take_song_end(synth));
  EXPECT_EQ(song_position(synth), 0);

  release_hold(synth, Hold::audio);
  // Releasing the same hold twice must not use up the other one, as a plain count of holds would.
  release_hold(synth, Hold::audio);
  play_for(0.1);
  EXPECT_EQ(song_position(synth), 0) << "the sound files are still awaited";

  release_hold(synth, Hold::sounds);
  EXPECT_FALSE(take_song_end(synth));
  play_for(0.5);
  EXPECT_NEAR(song_position(synth), 0.5, 0.02);
}

TEST_F(Transport, ANewFeelGoesOnFromTheSamePlace) {
  set_song(synth, song_lasting(5), nullptr);
  play(synth);
  play_for(1);
  set_human_feel(synth, {});
  EXPECT_TRUE(sent_nothing());

  set_human_feel(synth, {1, 1, 1, 1, 1, 1, 1, 1});
  play_for(0.5);
  // The feel is worked into a second copy of the song, which takes over at the position reached so
  // far.
  EXPECT_NE(synth.transport.song_human, nullptr);
  EXPECT_NEAR(song_position(synth), 1.5, 0.02);
}

}  // namespace
}  // namespace zov::player
