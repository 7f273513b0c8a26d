/*
 * Checks how songs follow each other: what is played at once, what waits, and what happens at the
 * end of a song. Songs enter through queue_song or straight into the queue's list, and leave it
 * through play_next, play_queued or the end of the song before. The tests then compare the current
 * song and the player's clock, which starts at 0, so an elapsed time can be read from it directly.
 * The last two tests call the scoring alone, without a player.
 */
#include <gmock/gmock.h>

#include "command/command.h"
#include "flow/playback.h"
#include "flow/preload.h"
#include "flow/song_end.h"
#include "flow_player.h"
#include "score/final_score.h"
#include "synth/transport.h"
#include "zov_base/file.h"

namespace zov::player {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(Queue, SingsTheFirstPickAtOnceAndTheSecondWhenItEnds) {
  FlowPlayer player;
  queue_song(player, player.write_song("A1"));
  EXPECT_THAT(player.take_toasts(), IsEmpty());
  queue_song(player, player.write_song("B2"));
  EXPECT_THAT(player.take_toasts(), ElementsAre("เพิ่มในคิว: Song B2"));

  player.advance(2);
  EXPECT_GT(player.sound_card.peak, 0);
  const double length = song_length(player->synth);
  ASSERT_TRUE(player.advance_to_song("B2"));
  // With default settings B2 follows without a gap, so it starts after one song length.
  EXPECT_NEAR(player->now, length, 0.1);

  ASSERT_TRUE(player.advance_until([&] { return player->playing.song_done; }));
  EXPECT_NEAR(player->now, 2 * length, 0.2);
  // The last song is over and nothing is playing, so this pick starts at once as the first did.
  queue_song(player, player.write_song("C3"));
  EXPECT_EQ(player.current(), "C3");
}

TEST(Queue, PassesOverASongWhoseFileHasGoneEvenIfItIsTheCurrentOne) {
  FlowPlayer player;
  const auto first = player.write_song("A1");
  start_song(player, first);
  // The list is filled directly, with the song now playing in first place again, so that play_next
  // has to open its file anew.
  player->queue.songs = {first, player.write_song("B2"), player.write_song("C3")};
  test::must(remove_file(main_path(first.location)));

  play_next(player);
  EXPECT_EQ(player.current(), "B2");
  // A1 was dropped and B2 taken, which leaves C3.
  EXPECT_EQ(player->queue.songs.size(), 1u);
  EXPECT_THAT(player.take_toasts(), ElementsAre(StartsWith("! A1: ")));
}

TEST(Queue, StartsAPreloadedSongWithoutItsFile) {
  FlowPlayer player;
  const auto song = player.write_song("A1");
  player->queue.songs = {song};
  // Loading goes on in the background and must be finished before the file is removed, or the test
  // would check a failed load.
  player.wait_for([&] { return player->queue.preload->result.has_value(); });
  test::must(remove_file(main_path(song.location)));

  play_next(player);
  EXPECT_EQ(player.current(), "A1");
}

TEST(Queue, SkippingSongsQuicklyEndsNoneOfThem) {
  FlowPlayer player;
  for (const auto* id : {"A1", "B2", "C3"}) queue_song(player, player.write_song(id));
  player.advance(1);
  play_next(player);
  // The engine has yet to take the new song, and still tells of the old one.
  poll_song_end(player);
  player.advance(1);
  // Had the old state been taken for the end of B2, C3 would be the current song by now.
  EXPECT_EQ(player.current(), "B2");

  run_command(player, Command::clear_queue);
  // With nothing left to play, going on means stopping: the song counts as done and the synth
  // stands still.
  play_next(player);
  EXPECT_TRUE(player->playing.song_done);
  EXPECT_EQ(player->synth.transport.play_state, PlayState::stopped);
}

TEST(Queue, ABookedKeyAndSpeedGoWithTheSongsLastEntry) {
  FlowPlayer player;
  const auto song = player.write_song("B2");
  const KeyAndSpeed booked{.key = 2, .speed = 1.25};
  queue_song(player, player.write_song("A1"));

  queue_song(player, song, booked);
  queue_song(player, song);
  // A1 is playing, so the queue holds B2 twice, and this removes the second, which has no booking
  // of its own. One entry remains, so the booking does too.
  remove_queued(player->queue, 1);
  play_queued(player, 0, show_pass(player, LockedButton::sing_now).value());
  EXPECT_EQ(player->synth.transport.key, 2);
  player.advance(2);
  // Two seconds at speed 1.25 move the song on by 2.5 s.
  EXPECT_NEAR(player.position(), 2.5, 0.05);

  queue_song(player, song, booked);
  // This was the last entry of the song, so the booking goes with it and a plain start uses key 0
  // and speed 1.
  remove_queued(player->queue, 0);
  start_song(player, song);
  EXPECT_EQ(player->synth.transport.key, 0);
  EXPECT_EQ(player->synth.transport.speed, 1);
}

TEST(SongEnd, WaitsForTheGapAndForTheScore) {
  struct Case {
    std::uint32_t gap;
    bool score;
    double wait;
  };
  // A gap of 3 s grows to 9 s when a score is shown, and with neither the next song starts at
  // once.
  for (const auto [gap, score, wait] : {Case{0, false, 0}, Case{3, false, 3}, Case{3, true, 9}}) {
    FlowPlayer player;
    player->settings.show.song_gap_secs = gap;
    player->settings.show.score_enabled = score;
    for (const auto* id : {"A1", "B2"}) queue_song(player, player.write_song(id));

    // Called directly at time 0 instead of playing A1 through, so the clock at the start of B2 is
    // the wait itself.
    on_song_end(player);
    EXPECT_EQ(player->score.banner.has_value(), score);
    stop(player->synth);
    ASSERT_TRUE(player.advance_to_song("B2"));
    EXPECT_NEAR(player->now, wait, 0.02);
    EXPECT_FALSE(player->score.banner);
  }
}

TEST(SongEnd, HoldsTheQueueWhenAskedToEvenInAMedley) {
  for (const bool medley : {false, true}) {
    FlowPlayer player;
    player->settings.medley.on = medley;
    queue_song(player, player.write_tune("A1", {.tail = 4}));
    queue_song(player, player.write_tune("B2"));
    toggle_end_after_song(player);
    // Drops the toasts of queueing and switching, so that only the one from the song's end is
    // compared.
    player.take_toasts();

    ASSERT_TRUE(player.advance_until([&] { return player->playing.song_done; }));
    EXPECT_THAT(player.take_toasts(), ElementsAre("จบหลังเพลงนี้: หยุดแล้ว ไม่ต่อเพลงถัดไป"));
    player.advance(3);
    EXPECT_EQ(player.current(), "A1");
    // The request holds for one song end and then clears itself.
    EXPECT_FALSE(player->queue.end_after_song);
  }
}

// A song played again after its end is sung to its end again: the pause that its first end began does not
// start the next song over it.
TEST(SongEnd, ASongPlayedAgainAfterItsEndIsNotCutByThePauseThatFollowedIt) {
  FlowPlayer player;
  player->settings.show.song_gap_secs = 3;
  for (const auto* id : {"A1", "B2"}) queue_song(player, player.write_song(id));
  on_song_end(player);
  stop(player->synth);

  play_pause(player);
  // Longer than the 3 s gap, so a pause still counting down would have started B2.
  player.advance(4);
  EXPECT_EQ(player.current(), "A1");
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing);
}

TEST(SongEnd, ScoresTheShareThatWasOnPitch) {
  struct Case {
    int score;
    int stars;
  };
  for (const auto [score, stars] : {Case{40, 1}, {59, 1}, {60, 2}, {75, 3}, {86, 4}, {92, 4}, {93, 5}}) {
    // With 72 voiced, each unit on pitch adds one point to a base of 40: 53 gives 93. The pairs 59
    // and 60, and 92 and 93, sit on both sides of a star limit.
    const auto banner = final_score({.voiced = 72, .on_pitch = score - 40.0}, 0);
    EXPECT_EQ(banner.score, score);
    EXPECT_EQ(banner.stars, stars) << score;
  }
}

// With too little singing heard, the clock decides: its seconds mixed with its nanoseconds.
TEST(SongEnd, GuessesAScoreFromTheClock) {
  struct Case {
    std::uint64_t ticks;
    int score;
    int stars;
  };
  for (const auto [ticks, score, stars] : {Case{17'983'728'001'234'567, 97, 5}, {0, 82, 3}}) {
    // The clock is passed in as a number, so a guessed score can be repeated exactly.
    const auto banner = final_score({.voiced = 7}, ticks);
    EXPECT_EQ(banner.score, score) << ticks;
    EXPECT_EQ(banner.stars, stars) << ticks;
  }
}

}  // namespace
}  // namespace zov::player
