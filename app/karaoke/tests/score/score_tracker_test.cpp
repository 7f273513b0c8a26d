/*
 * Checks how singing is scored against a song's melody notes. A test puts a sung note into the
 * shared microphone state and calls score_tracker_step() once a frame; the step adds up the time
 * in which a note was due and the part of it sung on pitch, and final_score() turns the two into
 * points and stars. The melody may be set by hand, come with the song, or arrive over a channel
 * from the job that listens to the lead voice.
 */
#include "score/score_tracker.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/playback.h"
#include "flow/song_end.h"
#include "flow/start_song.h"
#include "score/final_score.h"
#include "score/score.h"
#include "sound/audio_io.h"
#include "stems/stems.h"
#include "support/test_app.h"
#include "synth/transport.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/songs.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {
namespace {

// Scoring needs the feature enabled, the input running and the voice strip on, so all three are
// set before each test.
struct Scoring : testing::Test {
  void SetUp() override {
    player->settings.mic.feature = true;
    mic().running = true;
    mic().set_param(synth::voice_strip, synth::MicParam::on, 1);
  }
  synth::MicShared& mic() { return *player->synth.live.mic; }
  // Frames of 10 ms until the song has played to `position`, each scored as the window would.
  void sing_until(double position, float sung) {
    player.advance_until([&] {
      mic().sung_note = sung;
      score_tracker_step(player);
      return song_position(player->synth) > position;
    });
  }
  TestApp player;
};

TEST_F(Scoring, CreditsSingingNearTheTransposedMelodyInAnyOctave) {
  // The key is added to the melody note: with key 3 the due note 60 becomes 63. Being 1.5
  // semitones off earns half and 2 earns nothing, while 47.5 is half a semitone from the octave
  // below and earns all. Silence still counts as voiced time, but a strip below 0.5 is off and
  // counts nothing.
  const struct {
    float sung;
    int key;
    float voice;
    double voiced;
    double on_pitch;
  } cases[] = {
      {60.5f, 0, 1, 1, 1},  {47.5f, 0, 1, 1, 1}, {61.5f, 0, 1, 1, 0.5}, {62, 0, 1, 1, 0},
      {63, 3, 1, 1, 1},     {60, 2, 1, 1, 0},    {62, 2, 1, 1, 1},      {synth::no_note, 0, 1, 1, 0},
      {60, 0, 0.49f, 0, 0}, {60, 0, 0.5f, 1, 1},
  };
  const auto song = player.write_song("A1");
  for (const auto& [sung, key, voice, voiced, on_pitch] : cases) {
    start_song(player, song);
    // The written song's melody is replaced after the start, as starting sets it. The note lasts
    // one second, so the sums read as shares of 1.
    player->playing.current->melody_notes = {{.start = 0.5, .end = 1.5, .note = 60}};
    set_key(player->synth, key);
    mic().set_param(synth::voice_strip, synth::MicParam::on, voice);
    sing_until(2, sung);
    EXPECT_NEAR(player->score.voiced, voiced, 0.03) << sung << " " << key;
    EXPECT_NEAR(player->score.on_pitch, on_pitch, 0.03) << sung << " " << key;
  }
}

TEST_F(Scoring, CountsTheUiClockAStalledFrameForATenthOfASecondAndNothingWhilePaused) {
  start_song(player, player.write_song("A1"));
  player->playing.current->melody_notes = {{.start = 0, .end = 100, .note = 60}};
  mic().sung_note = 60;
  // This first step sets the time from which the next one is measured.
  score_tracker_step(player);
  const auto step_by = [&](double seconds) {
    player->now += seconds;
    score_tracker_step(player);
    return player->score.voiced;
  };
  EXPECT_DOUBLE_EQ(step_by(0.5), 0.1);
  EXPECT_DOUBLE_EQ(step_by(-1), 0.1);
  toggle_pause(player->synth);
  // The three seconds are lost and not saved up: after the pause the next step adds only its own
  // 0.02.
  EXPECT_DOUBLE_EQ(step_by(3), 0.1);
  toggle_pause(player->synth);
  EXPECT_DOUBLE_EQ(step_by(0.02), 0.12);
  mic().running = false;
  EXPECT_DOUBLE_EQ(step_by(0.02), 0.12);
}

TEST_F(Scoring, StartsOverWhenTheSongIsSungAgainFromItsStart) {
  player->settings.show.score_enabled = true;
  const auto song = player.write_song("A1");
  // The song can begin again by play after its end or by stop, and both must clear the score.
  for (const auto again : {play_pause, stop}) {
    start_song(player, song);
    const std::vector<NoteSegment> melody{{.start = 0.5, .end = 1.5, .note = 60}};
    player->playing.current->melody_notes = melody;
    sing_until(2, 60);
    ASSERT_GT(player->score.voiced, 0.9);
    on_song_end(player);  // F5 then sings the song again, as the end of the song invites
    ASSERT_TRUE(player->score.banner);
    again(player);
    EXPECT_EQ(player->score.voiced, 0);
    EXPECT_EQ(player->score.on_pitch, 0);
    EXPECT_FALSE(player->score.banner);
    // Only the score and banner are cleared; the melody has to survive, because the song is not
    // loaded again.
    EXPECT_EQ(player->playing.current->melody_notes, melody);
  }
}

TEST_F(Scoring, SwitchingTheLiveInputOffForgetsWhatWasSung) {
  start_song(player, player.write_song("A1"));
  player->playing.current->melody_notes = {{.start = 0.5, .end = 1.5, .note = 60}};
  sing_until(2, 60);
  ASSERT_GT(player->score.on_pitch, 0.9);
  // The feature was on from SetUp, so this toggle switches it off.
  toggle_mic_feature(player);
  EXPECT_EQ(player->score.voiced, 0);
  EXPECT_EQ(player->score.on_pitch, 0);
}

TEST(DueNote, LooksBackEightNotesAtMost) {
  std::vector<NoteSegment> melody{{.start = 0, .end = 50, .note = 40}};
  for (int i = 1; i <= 8; ++i) melody.push_back({.start = i * 1.0, .end = i + 0.5, .note = 60});
  EXPECT_EQ(due_note(melody, 8.2), &melody[8]);
  // Note 7 ended at 7.5, so the search goes back past the short notes to the long one, the eighth
  // note looked at.
  EXPECT_EQ(due_note(melody, 7.7), &melody[0]);
  EXPECT_EQ(due_note(melody, -1), nullptr);
  melody.push_back({.start = 9, .end = 9.5, .note = 62});
  EXPECT_EQ(due_note(melody, 9.7), nullptr);  // the long note began nine notes before
}

TEST_F(Scoring, TakesTheTrackersNotesOnceAndOnlyForItsOwnSong) {
  const auto song = player.write_song("A1");
  start_song(player, song);
  // This job belongs to the first start. The second start must part with it, or notes sent late
  // would replace the melody of the song now playing.
  auto [sender, receiver] = make_channel<std::vector<NoteSegment>>(1);
  player->score.reference_job = std::move(receiver);
  start_song(player, song);
  const auto melody = player->playing.current->melody_notes;
  sender.send({{.start = 0, .end = 1, .note = 69}});
  score_tracker_step(player);
  EXPECT_EQ(player->playing.current->melody_notes, melody);

  auto [tracker, job] = make_channel<std::vector<NoteSegment>>(1);
  player->score.reference_job = std::move(job);
  tracker.send({{.start = 0, .end = 1, .note = 69}});
  score_tracker_step(player);
  EXPECT_EQ(player->playing.current->melody_notes,
            (std::vector<NoteSegment>{{.start = 0, .end = 1, .note = 69}}));
  // The job is cleared once its notes are taken, so they are not applied twice.
  EXPECT_FALSE(player->score.reference_job);
}

// A studio song of 14 s without a melody channel, whose lead voice holds A4.
songdb::Song write_held_a4(TestApp& player, double seconds) {
  constexpr std::uint32_t rate = 44100;
  const auto tone = fixtures::wav_file(
      fixtures::sine_pcm(440, rate, static_cast<std::size_t>(seconds * rate)), {.rate = rate});
  const auto song = fixtures::stem_song({.id = "S1", .lines = {"1", "2", "3", "4", "5"}}, tone);
  // The row comes from an ordinary written song, and only its location is then pointed at the stem
  // file holding the tone.
  auto row = player.write_song("S1");
  row.location = songdb::ZovLocation{player.folder.write("songs/S1.zovs", fixtures::zovs_file(song))};
  return row;
}

TEST_F(Scoring, ScoresASungToneAgainstTheNotesHeardInTheLeadVoice) {
  const auto song = write_held_a4(player, 13);
  const struct {
    float hertz;
    int score;
    int stars;
  } cases[] = {{440, 100, 5}, {880, 100, 5}, {479.8f, 76, 3}, {311.1f, 40, 1}};
  for (const auto& [hertz, score, stars] : cases) {
    ASSERT_TRUE(start_song(player, song));
    // The notes exist only after the stems are loaded and the listening job has answered, and it
    // is the tracker step that collects them, so it has to run inside the wait.
    player.wait_for([&] {
      score_tracker_step(player);
      return !player->stems.job && !player->score.reference_job;
    });
    const auto& melody = player->playing.current->melody_notes;
    ASSERT_EQ(melody.size(), 1u);
    EXPECT_EQ(melody[0].note, 69);
    EXPECT_LT(melody[0].start, 0.05);
    EXPECT_GT(melody[0].end, 12.8);
    // Turns hertz into a fractional note number: 880 gives 81, an octave up and a full score;
    // 479.8 gives about 70.5, half credit; 311.1 gives about 63, six semitones from A4 in either
    // direction, which leaves the lowest score here, 40.
    sing_until(12.9, static_cast<float>(69 + 12 * std::log2(hertz / 440)));
    const auto banner = final_score(player->score, 0);
    EXPECT_EQ(banner.score, score) << hertz;
    EXPECT_EQ(banner.stars, stars) << hertz;
  }
}

}  // namespace
}  // namespace zov::player
