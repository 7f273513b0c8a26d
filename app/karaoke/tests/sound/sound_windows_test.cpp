/*
 * Drives the sound panel and the microphone window through the commands and screen actions that
 * open or close them, then reads the window state. The panel shares the screen with the mixer and
 * the overlay, so opening one closes another, and the show lock both closes it and keeps it shut.
 */
#include "sound/sound_windows.h"

#include <gmock/gmock.h>

#include "app/screen_actions.h"
#include "app/shell.h"
#include "command/command.h"
#include "config/settings.h"
#include "mix/mixer_window.h"
#include "search/overlay.h"
#include "sound/audio_io.h"
#include "support/test_app.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

TEST(SoundWindow, OpensAfreshOnItsFirstPageAndClosesTheMixer) {
  TestApp player;
  open_mixer(player);
  run_command(player, Command::sound_panel);
  ASSERT_TRUE(player->sound_windows.panel);
  EXPECT_FALSE(player->mixer_window.open);
  player->sound_windows.panel->page = SoundPage::drums;
  player->sound_windows.panel->search = "sax";
  // The command on an open panel does not close it: page, search and family go back to their first
  // values.
  run_command(player, Command::sound_panel);
  EXPECT_EQ(player->sound_windows.panel->page, SoundPage::rack);
  EXPECT_EQ(player->sound_windows.panel->search, "");
  EXPECT_EQ(player->sound_windows.panel->family, 0);

  open_mixer(player);
  EXPECT_FALSE(player->sound_windows.panel);
  run_command(player, Command::sound_panel);
  open_overlay(player, OverlayPage::about);
  EXPECT_FALSE(player->sound_windows.panel);
}

TEST(SoundWindow, ShowModeRefusesItAndClosesIt) {
  TestApp player;
  run_command(player, Command::sound_panel);
  set_show_lock(player, true);
  EXPECT_FALSE(player->sound_windows.panel);
  // Drops whatever toasts came before, so that the list below holds the refusal alone.
  player.take_toasts();
  run_command(player, Command::sound_panel);
  EXPECT_FALSE(player->sound_windows.panel);
  EXPECT_THAT(player.take_toasts(), ElementsAre("! โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกโดยกดปุ่มบนจอค้างไว้"));
}

TEST(SoundWindow, SwitchingTheLiveInputOffClosesTheMicrophoneWindow) {
  TestApp player;
  // The feature has to be on first, or the toggle would switch it on instead of off.
  player->settings.mic.feature = true;
  player->sound_windows.mic = true;
  toggle_mic_feature(player);
  EXPECT_FALSE(player->sound_windows.mic);
}

}  // namespace
}  // namespace zov::player
