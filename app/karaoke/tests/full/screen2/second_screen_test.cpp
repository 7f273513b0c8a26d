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
  ASSERT_TRUE(screen.output().second_window);
  screen.use_window(gui::OsWindow::second);
  EXPECT_TRUE(screen.shows("Hello world"));
  screen.use_window(gui::OsWindow::main);

  screen.press(gui::Key::d, gui::ctrl);
  screen.settle();
  EXPECT_FALSE(screen.output().second_window);
}

}  // namespace
}  // namespace zov::player
