/*
 * Toggles the second screen with Ctrl D and checks the lyrics window in the harness's output,
 * first present, then gone. The lyrics are looked for inside that window, and the main window is
 * in use again before the closing press.
 */
#include <gtest/gtest.h>

#include "config/settings.h"
#include "ui/stage/singing_screen.h"

namespace zov::player {
namespace {

TEST(SecondScreen, OpensWithCtrlDAndShowsTheLyrics) {
  SingingScreen player;
  auto& screen = player.screen();
  screen.press(gui::Key::d, gui::ctrl);
  EXPECT_TRUE(player->settings.second_screen.open);
  player.play_to(2.5);
  screen.settle();
  const gui::OsWindow lyrics_window(gui::Id("second-screen"));
  ASSERT_TRUE(screen.output().window(lyrics_window));
  screen.use_window(lyrics_window);
  EXPECT_TRUE(screen.shows("Hello world"));
  screen.use_window(gui::OsWindow::main);

  screen.press(gui::Key::d, gui::ctrl);
  screen.settle();
  EXPECT_FALSE(screen.output().window(lyrics_window));
}

}  // namespace
}  // namespace zov::player
