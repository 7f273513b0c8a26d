/*
 * Runs whole frames of a TestApp and checks what a frame does with the two background players, the
 * music player and the intermission player. A test changes the settings, the queue or the
 * transport, then calls frame() or wait_for() and reads the result from the media state. Repaint
 * requests are counted through the host's callback, so a test can tell how soon the next frame was
 * asked for. Scans and decoding finish in their own time, so tests wait for them before reading
 * tracks or sound.
 */
#include "media/media_steps.h"

#include <gmock/gmock.h>

#include "app/dialogs.h"
#include "config/settings.h"
#include "flow/play_queue.h"
#include "media/media.h"
#include "support/test_app.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_fixtures/instruments.h"

namespace zov::player {
namespace {

// Writes a 440 Hz tone into the test's own folder and returns its path. The frame count is rate
// times length, so the default 3 s makes 144000 frames.
std::string write_tone(TestApp& player, std::string_view name, double seconds = 3) {
  return player.folder.write(
      name, fixtures::wav_file(fixtures::sine_pcm(440, 48000, 48000 * seconds), {.rate = 48000}));
}

TEST(MediaSteps, TheMusicPlayerTakesItsSettingsAndItsEqualiserOnce) {
  TestApp player({.settings = [](config::Settings& settings) {
    settings.mp3.volume = 5;
    settings.mp3.repeat = config::Repeat::one;
    settings.mp3.eq_on = false;
    // The preamp and the 40 of band 4 lie outside the range and come back as -12 and 12, as volume
    // 5 comes back as 1. Band 9 holds 10, which is in range and stays.
    settings.mp3.preamp = -1e9f;
    settings.mp3.eq = {1, 2, 3, 4, 40, 6, 7, 8, 9, 10, 11};
  }});
  player.frame();
  const Mp3Player& mp3 = player->media.mp3;
  EXPECT_EQ(mp3.volume, 1);
  EXPECT_EQ(mp3.repeat, config::Repeat::one);
  EXPECT_FALSE(mp3.eq->on());
  EXPECT_EQ(mp3.eq->preamp(), -12);
  EXPECT_EQ(mp3.eq->gain(4), 12);
  EXPECT_EQ(mp3.eq->gain(9), 10);
  // Settings changed after the first frame must not reach the equaliser, so band 9 still has its
  // 10.
  player->settings.mp3.eq = {};
  player.frame();
  EXPECT_EQ(mp3.eq->gain(9), 10);
}

TEST(MediaSteps, AMusicFolderIsAddedOnceAndWalked) {
  TestApp player;
  write_tone(player, "music/Album/One.wav", 0.1);
  add_music_folder(player, player.folder / "music");
  // Adding the same folder again must leave one entry in the settings and each track listed once.
  add_music_folder(player, player.folder / "music");
  player.wait_for([&] { return !player->media.mp3.scan; });
  EXPECT_EQ(player->settings.mp3.folders.size(), 1u);
  ASSERT_EQ(player->media.mp3.tracks.size(), 1u);
  EXPECT_EQ(player->media.mp3.tracks[0].key, "one album");
}

TEST(MediaSteps, TheMusicPlayerIsWatchedOnlyWhileItPlays) {
  TestApp player({.started = false});
  int asked = 0;
  // Adds one only for a request of exactly 0.2 s, so repaints asked for at other intervals do not
  // disturb the count.
  player.host.repaint = [&](double seconds) { asked += seconds == 0.2; };  // the music player's watch
  player.start();
  player.finish_starting();
  Mp3Player& mp3 = player->media.mp3;
  set_playlist(mp3, {write_tone(player, "one.wav")});
  play_pause(mp3);
  player.wait_for([&] { return !mp3.probe; });
  // Starts from zero on each call, so 3 means one request for each of the three frames.
  const auto frames_asking = [&] {
    asked = 0;
    for (int i = 0; i < 3; ++i) player.frame();
    return asked;
  };
  EXPECT_EQ(frames_asking(), 3);
  play_pause(mp3);  // paused
  EXPECT_EQ(frames_asking(), 0);
  stop(mp3);
  EXPECT_EQ(frames_asking(), 0);
}

TEST(MediaSteps, AKaraokeSongThatPlaysPausesTheMusic) {
  TestApp player;
  Mp3Player& mp3 = player->media.mp3;
  set_playlist(mp3, {write_tone(player, "one.wav")});
  play_pause(mp3);
  player.frame();
  ASSERT_TRUE(is_sounding(mp3));
  // A karaoke transport that is merely paused leaves the music alone; only a playing one pauses
  // it.
  player->synth.transport.play_state = PlayState::paused;
  player.frame();
  EXPECT_TRUE(is_sounding(mp3));
  player->synth.transport.play_state = PlayState::playing;
  player.frame();
  EXPECT_TRUE(is_paused(mp3));
  // Being paused is not being stopped: playing stays true, which tells the two apart.
  EXPECT_TRUE(mp3.playing);
}

TEST(MediaSteps, TheMetersFallBackFromAPeakAndAreWatchedWhileTheWindowShowsThem) {
  TestApp player;
  int asked = 0;
  player.host.repaint = [&](double seconds) { asked += seconds == 0.05; };
  Mp3Player& mp3 = player->media.mp3;
  set_playlist(mp3, {write_tone(player, "one.wav")});
  play_pause(mp3);
  stop(mp3);  // the output stays open, and nothing reaches it
  player->media.mp3_window.open = true;
  // The peak is put in by hand, since no sound runs. The first frame shows 0.5, the next has no
  // new peak and falls to 0.425, and a higher peak of 0.9 is taken at once.
  mp3.output->shared().peak_left.store(0.5f);
  player.frame();
  EXPECT_FLOAT_EQ(mp3.meter_left, 0.5f);
  player.frame();
  EXPECT_FLOAT_EQ(mp3.meter_left, 0.425f);
  mp3.output->shared().peak_left.store(0.9f);
  player.frame();
  EXPECT_FLOAT_EQ(mp3.meter_left, 0.9f);
  EXPECT_EQ(asked, 3);
  player->media.mp3_window.open = false;
  player.frame();
  EXPECT_EQ(asked, 3);
}

TEST(MediaSteps, IntermissionMusicPlaysWhileNothingElseDoesAndYieldsToASong) {
  TestApp player({.settings = [](config::Settings& settings) { settings.intermission.volume = 0.5f; },
                  .started = false});
  write_tone(player, "breaks/a.wav");
  player.start();
  player->settings.intermission.paths = {player.folder / "breaks"};
  player->settings.intermission.on = true;
  // The paths were set after the start, so the flag is cleared to let a frame scan them.
  player->media.intermission_scan_started = false;  // as on a first frame
  player.wait_for([&] { return is_sounding(player->media.intermission); });
  player.wait_for([&] {
    player.sound_card.play_block();  // until the decoder has caught up
    return player.sound_card.peak > 0;
  });
  EXPECT_NEAR(player.sound_card.peak, 0.25, 0.01);  // a tone at half scale, at half volume
  EXPECT_TRUE(is_sounding(player->media.intermission));

  // A song waiting in the queue is enough to pause the intermission; nothing has to play it.
  // Emptying the queue lets the music sound again.
  player->queue.songs.push_back(player.write_song("A1"));
  player.frame();
  EXPECT_TRUE(is_paused(player->media.intermission));
  player->queue.songs.clear();
  player.frame();
  EXPECT_TRUE(is_sounding(player->media.intermission));
}

TEST(MediaSteps, SwitchingIntermissionOnWithoutMusicAsksForSome) {
  TestApp player;
  std::vector<std::string> titles;
  const auto picked = write_tone(player, "picked.wav", 0.1);
  player.host.dialogs = [&](const platform::DialogRequest& request) {
    titles.push_back(request.title);
    return std::vector{picked};
  };
  toggle_intermission(player);
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre("โหมดคั่นเวลา: เปิด — เล่นเพลงพื้นหลังเมื่อไม่มีเพลงในคิว"));
  // The dialog and then the scan of the picked file must both be over before the paths and tracks
  // are read.
  player.wait_for([&] { return !player->dialogs.is_open() && !player->media.intermission_scan; });
  EXPECT_THAT(titles, testing::ElementsAre("เลือกไฟล์เสียงสำหรับโหมดคั่นเวลา"));
  EXPECT_EQ(player->settings.intermission.paths, std::vector{picked});
  EXPECT_EQ(player->media.intermission.tracks.size(), 1u);
  toggle_intermission(player);
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre("โหมดคั่นเวลา: ปิด"));
  EXPECT_FALSE(player->settings.intermission.on);
}

}  // namespace
}  // namespace zov::player
