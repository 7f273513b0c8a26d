#include <gtest/gtest.h>

#include "config/settings.h"
#include "search/search_box.h"
#include "ui/stage/singing_screen.h"

namespace zov::player {
namespace {

TEST(SecondScreen, OpensWithCtrlDAndShowsTheLyrics) {
  SingingScreen player;
  auto& screen = player.screen();
  screen.press(gui::Key::d, gui::ctrl);
  EXPECT_TRUE(player->settings.stage.second_screen.open);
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

// With the second screen in front, the host's keys still run the show; its own keys stay its own.
TEST(SecondScreen, PassesThePlayersKeysOn) {
  SingingScreen player;
  auto& screen = player.screen();
  screen.press(gui::Key::d, gui::ctrl);
  screen.settle();
  screen.use_window(gui::OsWindow(gui::Id("second-screen")));
  screen.press(gui::Key::f6);
  EXPECT_EQ(player->synth.transport.play_state, PlayState::paused);
  screen.press(gui::Key::f5);
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing);
  screen.press(gui::Key::f);
  EXPECT_TRUE(player->search.query.empty()) << "F is the second screen's full screen";
  screen.press(gui::Key::d, gui::ctrl);
  screen.settle();
  EXPECT_FALSE(player->settings.stage.second_screen.open);
}

TEST(SecondScreen, ThatTheSystemRefusesShowsInsideTheMainWindowAndSaysWhy) {
  SingingScreen player;
  auto& screen = player.screen();
  screen.refuse_window(gui::OsWindow(gui::Id("second-screen")), "no more windows");
  screen.press(gui::Key::d, gui::ctrl);
  player.play_to(2.5);
  screen.settle();
  EXPECT_TRUE(screen.output().windows.empty());
  EXPECT_TRUE(screen.shows("ZOV KARAOKE — จอเนื้อร้อง"));  // the inner window's title
  EXPECT_TRUE(screen.shows("no more windows"));
  EXPECT_FALSE(screen.shows("ลากไปที่จอทีวี"));  // the toast of a window of its own is taken back
  // The lyrics are sung on the stage and in the inner window.
  EXPECT_GE(std::ranges::count(screen.texts(), "Hello world"), 2);

  screen.press(gui::Key::d, gui::ctrl);
  screen.settle();
  EXPECT_FALSE(screen.shows("ZOV KARAOKE — จอเนื้อร้อง"));
}

}  // namespace
}  // namespace zov::player
