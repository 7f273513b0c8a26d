/*
 * Follows the medley from one song into the next: a transition begins near the end of the music, a
 * drum fill covers it, and the next song enters when the fill is over. Songs are written with
 * known beats, so each expected moment can be worked out, at half a second a beat unless a tempo
 * is given. Tests usually advance to the transition, look at the waiting hits, then advance to the
 * entry and look at the clock and the song position. Others cover what may interrupt this: a
 * missing file, an empty queue, a stop, a pause or a locked part.
 */
#include "flow/medley.h"

#include <gmock/gmock.h>

#include "flow/parked_rhythm.h"
#include "flow_player.h"
#include "mix/mix_memory.h"
#include "rhythm/rhythm.h"
#include "synth/mixer.h"
#include "synth/readings.h"
#include "synth/transport.h"
#include "zov_base/file.h"

namespace zov::player {
namespace {

constexpr std::uint8_t crash = 49;

// A fill that lands ends with a crash, so one such note among the waiting hits is enough to tell.
bool has_landing(const std::vector<TimedHit>& hits) {
  return std::ranges::count(hits, crash, &TimedHit::note) > 0;
}

class MedleyTest : public testing::Test {
 protected:
  MedleyTest() { player->settings.medley.on = true; }

  bool advance_to_transition() {
    return player.advance_until([&] { return player->medley.transition.has_value(); });
  }
  // Being the current song is not enough: it must also be running, as a song waits for its fill to
  // end.
  bool advance_to_entry(std::string_view id) {
    return player.advance_until([&] { return player.current() == id && is_song_running(player); });
  }

  FlowPlayer player;
};

TEST(Fill, FollowsTheTempoOrTheLockedChoice) {
  struct Case {
    double bpm;
    std::optional<double> outgoing;
    std::size_t locked;
    double seconds;
    std::size_t hits;
  };
  // 80 bpm is timed as 105 and 400 as 200. An outgoing 140 is ignored beside 130, but beside 100
  // the two beat lengths are averaged: 3.5 × (0.429 + 0.6) / 2 = 1.8 s. Choice 0 leaves the fill
  // to the tempo, as the differing hit counts show; 15 is one fixed fill of a beat, and 99, past
  // the list, gives no hits and ends where it starts.
  const Case cases[] = {
      {80, {}, 0, 4 * 60 / 105.0, 16},
      {130, 140, 0, 3.5 * 60 / 130, 20},
      {100, 140, 0, 3.5 * (60 / 140.0 + 60 / 100.0) / 2, 20},
      {400, {}, 0, 2 * 60 / 200.0, 13},
      {120, {}, 15, 0.5, 8},
      {120, {}, 99, 0, 0},
  };
  for (const auto& [bpm, outgoing, locked, seconds, hits] : cases) {
    const config::Settings settings{.medley = {.detail = true, .lock_fill = true, .fill = locked}};
    const FillPlan plan = build_medley_fill(settings, {.start = 10, .bpm = bpm, .outgoing_bpm = outgoing});
    EXPECT_NEAR(plan.end, 10 + seconds, 1e-9) << bpm;
    EXPECT_EQ(plan.hits.size(), hits) << bpm;
    // Latest first, so that the next hit due is at the back.
    EXPECT_TRUE(std::ranges::is_sorted(plan.hits, std::greater(), &TimedHit::time));
  }
}

TEST_F(MedleyTest, CrossesOverWithAFillAndEntersOnTheFirstNote) {
  // The bass stops at beat 4, or 2 s, while the file runs on to 12 s: the transition must follow
  // the music and not the file.
  queue_song(player, player.write_tune("A1", {.last_note = 4, .tail = 20}));
  queue_song(player, player.write_tune("B2", {.first_note = 4}));

  ASSERT_TRUE(advance_to_transition());
  EXPECT_NEAR(player->now, 2.25, 0.03);
  EXPECT_TRUE(has_landing(player->medley.fill_hits));
  player.advance(0.05);
  EXPECT_GT(strip_peaks(player->synth, StripKind::channel, drum_channel).left, 0);

  ASSERT_TRUE(advance_to_entry("B2"));
  // The fill takes 3.5 beats of half a second, 1.75 s in all.
  EXPECT_NEAR(player->now, 2.25 + 1.75, 0.04);
  player.frame();
  // The first note of B2 is at beat 4, so the song starts 2 s in and its silent opening is
  // skipped.
  EXPECT_NEAR(player.position(), 2, 0.04);
  EXPECT_TRUE(player->medley.fill_hits.empty());
}

TEST_F(MedleyTest, TrimsFromTheLastDrumHitToTheNextSongsFirst) {
  player->settings.medley.trim = true;
  // The last kick is at beat 2, or 1 s. The bass goes on to 10 s, so a transition at 1.3 s can
  // only come from the drums.
  queue_song(player, player.write_tune("A1", {.last_note = 20, .kicks = {0, 2}}));
  queue_song(player, player.write_tune("B2", {.kicks = {6}}));

  ASSERT_TRUE(advance_to_transition());
  EXPECT_NEAR(player->now, 1.3, 0.03);
  EXPECT_FALSE(has_landing(player->medley.fill_hits));
  ASSERT_TRUE(advance_to_entry("B2"));
  player.frame();
  // The first kick of B2 is at beat 6, or 3 s; its bass, which starts at 0, is passed over.
  EXPECT_NEAR(player.position(), 3, 0.04);
}

TEST_F(MedleyTest, CountsInThroughADrumlessTailOnlyWhileItPlays) {
  queue_song(player, player.write_tune("A1", {.last_note = 20, .kicks = {2}}));
  queue_song(player, player.write_tune("B2"));
  // The last kick is at 1 s and the bass holds until 10 s, so this moment lies well inside the
  // tail without drums.
  player.advance(1.3 + 0.9);
  EXPECT_EQ(player->medley.count_in.value().clicks, 4);

  play_pause(player);
  player.frame();
  EXPECT_FALSE(player->medley.count_in);
}

TEST_F(MedleyTest, GoesOnPastASongThatWillNotOpen) {
  const auto gone = player.write_tune("B2");
  // The file must go before the song is queued, since a song that has been preloaded starts
  // without its file.
  test::must(remove_file(main_path(gone.location)));
  for (const auto& song : {player.write_tune("A1", {.tail = 2}), gone, player.write_tune("C3")}) {
    queue_song(player, song);
  }
  ASSERT_TRUE(advance_to_transition());
  EXPECT_TRUE(advance_to_entry("C3"));
}

TEST_F(MedleyTest, KeepsTheFirstSongsTempoAndKeyWhenLocked) {
  config::Settings& settings = player->settings;
  settings.medley.detail = settings.medley.lock_speed = settings.medley.lock_key = true;
  // 100 bpm at speed 1.2 is 120 bpm. B2, written at 150, has to be slowed to 0.8 to match.
  queue_song(player, player.write_tune("A1", {.bpm = 100, .tail = 4}), KeyAndSpeed{.key = 2, .speed = 1.2});
  queue_song(player, player.write_tune("B2", {.bpm = 150}));

  ASSERT_TRUE(advance_to_entry("B2"));
  EXPECT_NEAR(current_bpm(player).value(), 120, 0.1);
  EXPECT_EQ(player->synth.transport.key, 2);
}

TEST_F(MedleyTest, AGrooveBridgesAnEmptyQueueUntilTheNextPick) {
  queue_song(player, player.write_tune("A1", {.bpm = 150}));
  ASSERT_TRUE(player.advance_until([&] { return player->playing.song_done; }));
  player.advance(1);
  EXPECT_NE(player->rhythm.state.style, 0u);
  // The tempo is kept in hundredths, so this is the 150 bpm of the song that ended.
  EXPECT_EQ(player->rhythm.state.tempo_x100, 15000u);

  queue_song(player, player.write_tune("B2"));
  // The pick silences the groove at once and a fill takes over; the song itself runs only when
  // that is done.
  EXPECT_EQ(player->rhythm.state.style, 0u);
  EXPECT_FALSE(player->medley.fill_hits.empty());
  EXPECT_FALSE(is_song_running(player));
  EXPECT_TRUE(advance_to_entry("B2"));
}

TEST_F(MedleyTest, StopCallsATransitionOff) {
  queue_song(player, player.write_tune("A1", {.tail = 4}));
  queue_song(player, player.write_tune("B2"));
  ASSERT_TRUE(advance_to_transition());
  stop(player.app());
  EXPECT_TRUE(player->medley.fill_hits.empty());
  // Five seconds outlast the fill, so a transition still alive would have brought in B2.
  player.advance(5);
  EXPECT_EQ(player.current(), "A1");
}

TEST_F(MedleyTest, RestsWithTheDrumClocksUntilAStemSongIsOver) {
  player->rhythm.state.style = 3;
  park_rhythm(player);
  // By the second call the medley is already off and the style 0. Those must not replace what the
  // first call put aside, or the song below would bring back nothing.
  park_rhythm(player);
  EXPECT_FALSE(player->settings.medley.on);
  EXPECT_EQ(player->rhythm.state.style, 0u);

  start_song(player, player.write_tune("A1"));
  EXPECT_TRUE(player->settings.medley.on);
  EXPECT_EQ(player->rhythm.state.style, 3u);
}

// The kick locked in the settings after a song has ended, while the kit is silent: the fill into the next
// song, the first kick heard since, is silent. Every other piece is muted by the host, and the next song's
// bass comes late, so that only a kick could sound. The drum clocks are stopped first: they keep real time,
// not the test's, so the groove that bridges the empty queue would strike its kicks at moments of their own,
// and one still ringing at the lock fades out as any muted part does.
TEST_F(MedleyTest, AKickLockedBetweenSongsIsSilentFromTheFillOn) {
  player->rhythm.state.quit = true;
  // Starts at 1 because piece 0 is the kick, the one piece left to the lock.
  for (std::size_t piece = 1; piece < player->synth.mixer.kit.size(); ++piece) {
    set_strip(player->synth, StripKind::piece, piece, {.mute = true});
  }
  queue_song(player, player.write_tune("A1", {.last_note = 4, .kicks = {0, 1, 2, 3}}));
  ASSERT_TRUE(player.advance_until([&] { return player->playing.song_done; }));
  player.advance(1);
  // The third flag locks the kick.
  player->settings.show.part_lock = {false, false, true, false};
  apply_strip_changes(player);

  queue_song(player, player.write_tune("B2", {.first_note = 8, .last_note = 9, .kicks = {0, 1, 2, 3}}));
  ASSERT_FALSE(player->medley.fill_hits.empty());
  // The kicks of A1 have already raised the peak, so it is cleared before listening.
  player.sound_card.peak = 0;
  ASSERT_TRUE(advance_to_entry("B2"));
  player.advance(1);
  EXPECT_LT(player.sound_card.peak, 1e-4f) << "one kick let through peaks at about 0.3";
}

TEST(ChorusFill, LandsOnTheChorusInTheLiveShowSound) {
  // Two beats at 120 bpm, so the sections below can be read in seconds.
  constexpr auto second = 2 * Tune::beat;
  FlowPlayer player;
  player->settings.feel.enhance_mode = config::EnhanceMode::live_show;
  const song::Sections sections{
      .list = {
          {3 * second, "chorus"}, {4 * second, "verse"}, {6 * second, "chorus"}, {9 * second, "chorus"}}};
  start_song(player, player.write_tune("A1", {.last_note = 20, .sections = sections}));
  const auto is_filling = [&] { return !player->medley.fill_hits.empty(); };

  ASSERT_TRUE(player.advance_until(is_filling));
  // The front is the last hit of the fill, and it falls on the chorus at 6 s: the one at 3 s got
  // no fill. The song starts at time 0, so clock and song position agree.
  EXPECT_NEAR(player->medley.fill_hits.front().time, 6, 0.02);
  player.advance(2);
  // The chorus at 9 s follows another chorus and gets no fill.
  EXPECT_FALSE(player.advance_until(is_filling, 4));
}

}  // namespace
}  // namespace zov::player
