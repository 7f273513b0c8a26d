#include <gtest/gtest.h>

#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "search/search_box.h"
#include "support/test_screen.h"
#include "synth/synth_control.h"
#include "zov_fixtures/songs.h"

namespace zov::player {
namespace {

TEST(TypedSearch, FindsAThaiTitleOnTheStageSingsItAndQueuesTheNext) {
  TestScreen player;
  player.write_song({.id = "A1", .title = "ดอกไม้ริมทาง", .artist = "วงทดสอบ"});
  player.write_song({.id = "B2", .title = "ลมหนาว"});
  player.scan_songs();
  auto& screen = player.screen();

  screen.type("ดอกไม้");
  EXPECT_TRUE(screen.shows("ดอกไม้ริมทาง"));
  screen.press(gui::Key::enter);
  player.advance(0.5);
  ASSERT_TRUE(player->playing.current);
  EXPECT_EQ(player->playing.current->song.title, "ดอกไม้ริมทาง");
  EXPECT_EQ(player->synth.play_state, PlayState::playing);

  screen.type("ลมหนาว");
  screen.press(gui::Key::enter);
  ASSERT_EQ(player->queue.songs.size(), 1u);
  EXPECT_EQ(player->queue.songs.front().title, "ลมหนาว");
  EXPECT_EQ(player->playing.current->song.title, "ดอกไม้ริมทาง");
}

}  // namespace
}  // namespace zov::player
