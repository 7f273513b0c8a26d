/*
 * Drives the music player without the app: a Bench writes short tones, lists them and plays them
 * on a test sound card whose blocks the test asks for one by one. Playing a track starts a decoder
 * that fills a source, and the output draws from that source as blocks are played, so time passes
 * only as fast as the test plays them. Tests of play order skip the sound and read the current
 * track, or write a position straight into the state shared with the output. Comparing source
 * pointers shows whether a track played on or was started again.
 */
#include "media/mp3_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "support/test_sound_card.h"
#include "zov_base/file.h"
#include "zov_fixtures/instruments.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

using config::Repeat;

// A player on a sound card of its own, with short tone files to play.
struct Bench {
  test::TempFolder folder;
  TestSoundCard card;
  // The player is given a pointer to the card, so it is declared after it: members are built in
  // order and destroyed in reverse, and the card outlives the player.
  Mp3Player player{&card, 1.0f, false, Repeat::off, 12345};

  std::string tone(std::string_view name, double hz = 440, std::uint32_t rate = 44100, double seconds = 0.2) {
    const auto frames = static_cast<std::size_t>(rate * seconds);
    return folder.write(name, fixtures::wav_file(fixtures::sine_pcm(hz, rate, frames), {.rate = rate}));
  }
  // Tracks keep the order of the names, which lets tests turn a letter into an index.
  void list(std::initializer_list<std::string_view> names) {
    std::vector<std::string> paths;
    for (const auto name : names) paths.push_back(tone(name));
    set_playlist(player, paths);
  }
  // Until the decoder has sent all of the track.
  void decoded() {
    // Gives the decoder 2000 sleeps of 1 ms, so at least 2 s, and gives up at once when there is
    // none. The assertion below leaves only this helper; the calling test records the failure and
    // goes on.
    for (int i = 0; i < 2000 && player.decoding && !player.decoding->finished; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(player.decoding && player.decoding->finished);
  }
  void play_seconds(double seconds) {
    // Time is rounded to whole blocks, so positions are compared with a tolerance.
    for (int i = 0; i < std::lround(seconds / TestSoundCard::block_seconds); ++i) card.play_block();
  }
  std::string current_name() const { return player.current ? player.tracks[*player.current].name : "-"; }
};

TEST(Mp3Player, PlaysATrackAtItsOwnSpeedOnADeviceOfAnotherRate) {
  Bench bench;
  set_playlist(bench.player, {bench.tone("la.wav", 440, 44100, 1.0)});
  play_pause(bench.player);
  ASSERT_TRUE(bench.player.playing) << bench.player.error.value_or("");
  bench.decoded();
  bench.card.taping = true;
  bench.play_seconds(0.9);
  int rises = 0;
  // The tape holds left and right in turn, so steps of two follow the left side alone. Each climb
  // from below zero to zero or above is one wave: 0.9 s at 440 Hz gives 396, and a wrong speed
  // would change that count.
  for (std::size_t i = 2; i < bench.card.tape.size(); i += 2)
    rises += bench.card.tape[i - 2] < 0 && bench.card.tape[i] >= 0;
  EXPECT_NEAR(rises, 0.9 * 440, 2);
  EXPECT_NEAR(position_seconds(bench.player), 0.9, 0.02);
  EXPECT_EQ(bench.player.track_rate, 44100u);
  EXPECT_FALSE(poll_player(bench.player));
  // This makes 1.1 s in all, past the end of the 1 s track, so the next poll reports the end.
  bench.play_seconds(0.2);
  EXPECT_TRUE(poll_player(bench.player));  // its end is told once a frame
}

TEST(Mp3Player, PausingHoldsThePlaceAndAStartPartWayIsToldAtOnce) {
  Bench bench;
  set_playlist(bench.player, {bench.tone("a.wav", 440, 48000, 2.0)});
  play_track(bench.player, 0, 1.0, false);
  // No block has been played yet, so the position must come from the start that was asked for.
  EXPECT_NEAR(position_seconds(bench.player), 1.0, 1e-6);
  bench.decoded();
  bench.play_seconds(0.3);
  play_pause(bench.player);
  EXPECT_TRUE(is_paused(bench.player));
  const double held = position_seconds(bench.player);
  // The peak is cleared after the pause, so any sound let through later would show.
  bench.card.peak = 0;
  bench.play_seconds(0.3);
  EXPECT_EQ(position_seconds(bench.player), held);
  EXPECT_EQ(bench.card.peak, 0);
  EXPECT_NEAR(held, 1.3, 0.02);
}

TEST(Mp3Player, FollowsThePlayOrder) {
  struct Case {
    Repeat repeat;
    bool shuffle;
    bool at_end;
    std::string_view from;
    std::string_view then;  // "-" when it stops
  };
  // at_end tells a track that ran out from a manual next. Repeat::one plays b again at its end,
  // but a manual next still moves on to c.
  const Case cases[] = {
      {Repeat::off, false, false, "c", "a"},  // a manual next wraps
      {Repeat::off, false, true, "c", "-"},  {Repeat::list, false, true, "c", "a"},
      {Repeat::one, false, true, "b", "b"},  {Repeat::one, false, false, "b", "c"},
      {Repeat::off, false, true, "a", "b"},
  };
  for (const auto& c : cases) {
    Bench bench;
    bench.list({"a.wav", "b.wav", "c.wav"});
    bench.player.repeat = c.repeat;
    bench.player.shuffle = c.shuffle;
    // The letter gives the index: 'c' - 'a' is 2.
    play_track(bench.player, c.from[0] - 'a', 0, false);
    next(bench.player, c.at_end);
    EXPECT_EQ(bench.player.playing ? bench.current_name() : "-", c.then) << c.from << " " << c.at_end;
  }
}

TEST(Mp3Player, GoesBackATrackOrPast3SecondsStartsThisOneAgain) {
  struct Case {
    std::string_view from;
    std::uint64_t at_us;
    bool paused;
    std::string_view then;
    bool restarted;
  };
  const Case cases[] = {
      {"b", 3'000'000, false, "a", false},  // at 3 s it is not yet past them
      {"c", 3'000'000, false, "b", false}, {"b", 3'000'001, false, "b", true},
      {"b", 5'000'000, true, "b", true},   {"a", 0, false, "c", false},  // the first goes to the last
  };
  for (const auto& c : cases) {
    Bench bench;
    bench.list({"a.wav", "b.wav", "c.wav"});
    play_track(bench.player, c.from[0] - 'a', 0, c.paused);
    // The place is set by hand instead of playing seconds of sound; the tones last only 0.2 s.
    bench.player.output->shared().position_us.store(c.at_us);
    previous(bench.player);
    EXPECT_EQ(bench.current_name(), c.then) << c.from << " " << c.at_us;
    EXPECT_EQ(position_seconds(bench.player), 0) << c.from << " " << c.at_us;
    // A restart keeps the pause: b paused at 5 s goes back to 0 and is still paused.
    EXPECT_EQ(is_paused(bench.player), c.paused && c.restarted) << c.from << " " << c.at_us;
  }

  // Past 3 s a track that a walk left unlisted plays on: there is nothing to start again.
  Bench bench;
  bench.list({"a.wav", "b.wav"});
  play_track(bench.player, 1, 0, false);
  // The walk finds only the first track, so the playing second one loses its place in the list
  // while its source goes on.
  take_walk(bench.player, {plain_entry(bench.player.tracks[0].path)});
  bench.player.output->shared().position_us.store(5'000'000);
  const auto source = bench.player.source;
  previous(bench.player);
  // The same source means that the track was not started again.
  EXPECT_EQ(bench.player.source, source);
  EXPECT_FALSE(bench.player.current);

  // A search that hides every track still leaves the current one to start again past 3 s.
  Bench hidden;
  hidden.list({"a.wav", "b.wav"});
  play_track(hidden.player, 1, 0, false);
  hidden.player.search = "nothing like it";
  refilter(hidden.player);
  ASSERT_TRUE(hidden.player.visible.empty());
  hidden.player.output->shared().position_us.store(5'000'000);
  previous(hidden.player);
  EXPECT_EQ(hidden.current_name(), "b");
  EXPECT_EQ(position_seconds(hidden.player), 0);
}

TEST(Mp3Player, ShufflesTwoTracksInTurnAndNeverStops) {
  Bench bench;
  bench.list({"a.wav", "b.wav"});
  bench.player.shuffle = true;
  play_pause(bench.player);
  std::string order = bench.current_name();
  // Each end of a track picks the other one, even with repeat off, so five names alternate.
  for (int i = 0; i < 4; ++i) {
    next(bench.player, true);
    order += bench.current_name();
  }
  EXPECT_EQ(order, "ababa");
}

TEST(Mp3Player, SearchesByEveryWordAndPlaysOnlyWhatItFinds) {
  Bench bench;
  bench.list({"Love Song.wav", "song of love.wav", "Love.wav", "Other.wav"});
  play_track(bench.player, 3, 0, false);
  stop(bench.player);
  // Extra spaces, the tab and the case do not matter, nor does the order of the words. "Love"
  // alone is left out because it lacks "song".
  bench.player.search = "  Love \t SONG ";
  refilter(bench.player);
  EXPECT_EQ(bench.player.visible, (std::vector<std::size_t>{0, 1}));
  play_pause(bench.player);  // the current track is hidden: the first found plays
  EXPECT_EQ(bench.current_name(), "Love Song");

  bench.player.search = "nothing";
  refilter(bench.player);
  play_pause(bench.player);
  EXPECT_TRUE(bench.player.playing);  // a playing track pauses, found or not
  // With nothing visible there is no track to go to, so next stops the player.
  next(bench.player, false);
  EXPECT_FALSE(bench.player.playing);
}

TEST(Mp3Player, ANewListKeepsAListedTrackPlayingAndStopsOneThatIsGone) {
  Bench bench;
  const auto a = bench.tone("a.wav"), b = bench.tone("b.wav");
  set_playlist(bench.player, {a, b});
  play_track(bench.player, 1, 0, false);
  const auto source = bench.player.source;
  set_playlist(bench.player, {b});
  // Track b moves from index 1 to 0; current follows the track and the source is untouched.
  EXPECT_EQ(bench.player.current, 0u);
  EXPECT_EQ(bench.player.source, source);
  set_playlist(bench.player, {a});
  EXPECT_FALSE(bench.player.current);
  EXPECT_FALSE(bench.player.playing);
}

TEST(Mp3Player, TellsWhyATrackWillNotPlayAndPlaysOn) {
  Bench bench;
  const auto good = bench.tone("good.wav");
  const auto missing = bench.folder / "หายไป.mp3";
  const auto noise = bench.folder.write("noise.wav", "not a sound");
  set_playlist(bench.player, {good, missing, noise});
  play_track(bench.player, 0, 0, false);
  const auto source = bench.player.source;
  // Index 1 is a file that does not exist and index 2 one that holds no sound. Either failure must
  // leave the good track current, with its source in place.
  for (const std::size_t bad : {1, 2}) {
    play_track(bench.player, bad, 0, false);
    ASSERT_TRUE(bench.player.error);
    EXPECT_TRUE(bench.player.error->starts_with("เล่นไฟล์นี้ไม่ได้ (" + bench.player.tracks[bad].name + "): "))
        << *bench.player.error;
    EXPECT_EQ(bench.player.current, 0u);
    EXPECT_EQ(bench.player.source, source);
  }
}

TEST(Mp3Player, SaysWhenThereIsNoDeviceAndTriesAgainLater) {
  Bench bench;
  bench.card.outputs.clear();
  bench.list({"a.wav"});
  play_pause(bench.player);
  EXPECT_FALSE(bench.player.playing);
  EXPECT_EQ(bench.player.error, "เปิดเสียงออกไม่ได้: ไม่พบอุปกรณ์เสียงออก");
  // The failed attempt must not be final: play_pause opens the output anew and clears the old
  // error.
  bench.card.outputs = {"Speakers"};
  play_pause(bench.player);
  EXPECT_TRUE(bench.player.playing);
  EXPECT_FALSE(bench.player.error);
}

// A walk under way when the list is cleared would fill it again.
TEST(Mp3Player, ClearingStopsAndForgetsAWalkUnderWay) {
  Bench bench;
  bench.list({"a.wav", "b.wav"});
  play_track(bench.player, 0, 0, false);
  spawn_music_scan(bench.player, {bench.folder.path()});
  clear_music(bench.player);
  EXPECT_FALSE(bench.player.scan);
  EXPECT_FALSE(bench.player.playing);
  EXPECT_TRUE(bench.player.tracks.empty() && bench.player.visible.empty() && !bench.player.current);
}

}  // namespace
}  // namespace zov::player
