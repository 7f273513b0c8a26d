#include <gtest/gtest.h>

#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "mix/mixer_window.h"
#include "search/search_box.h"
#include "support/test_screen.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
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
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing);

  screen.type("ลมหนาว");
  screen.press(gui::Key::enter);
  ASSERT_EQ(player->queue.songs.size(), 1u);
  EXPECT_EQ(player->queue.songs.front().title, "ลมหนาว");
  EXPECT_EQ(player->playing.current->song.title, "ดอกไม้ริมทาง");
}

// Typing anything on the karaoke screen searches, so the command list shows no key for the search.
TEST(TypedSearch, SeeksASlashToo) {
  TestScreen player;
  player.screen().type("/");
  player.frame();
  EXPECT_EQ(player->search.query, "/");
}

// Each quick panel by its area and how it opens.
struct QuickPanel {
  const char* area;
  void (*open)(SearchBox&);
};
constexpr QuickPanel quick_panels[] = {
    {"quick-search", [](SearchBox& box) { box.open = true; }},
    {"quick-queue", [](SearchBox& box) { box.queue_open = true; }},
    {"quick-now", [](SearchBox& box) { box.detail_open = true; }},
};

// On a large screen the title grows, and each quick panel gives way below it.
TEST(TypedSearch, ThePanelsLieBelowTheSongsTitleLine) {
  TestScreen player({.settings = [](config::Settings& settings) { settings.ui.tour_done = true; }},
                    {1920, 1080});
  auto& screen = player.screen();
  start_song(player, player.write_song({.id = "A1", .title = "ดอกไม้ริมทาง", .artist = "วงทดสอบ"}));
  player.advance(0.5);
  const gui::Rect title = screen.rect_of("ดอกไม้ริมทาง  —  วงทดสอบ");

  for (const auto& [area, open] : quick_panels) {
    clear_search(player);
    open(player->search);
    screen.settle();
    const auto panel = screen.ctx().area_rect(area);
    ASSERT_TRUE(panel) << area;
    EXPECT_GE(panel->top(), title.bottom()) << area;
  }
}

// On the smallest window, with the docked mixer kept open while the search is, each quick panel rises on the
// stage rather than reach over the mixer's header.
TEST(TypedSearch, ThePanelsStayOnTheStageAboveTheDockedMixer) {
  TestScreen player({.settings =
                         [](config::Settings& settings) {
                           settings.ui.tour_done = true;
                           settings.mixer.docked = true;
                           settings.mixer.keep = true;
                         }},
                    {900, 560});
  auto& screen = player.screen();
  start_song(player, player.write_song({.id = "A1", .title = "ดอกไม้ริมทาง", .artist = "วงทดสอบ"}));
  open_mixer(player.app());
  player.advance(0.5);

  for (const auto& [area, open] : quick_panels) {
    clear_search(player);
    open(player->search);
    screen.settle();
    const auto panel = screen.ctx().area_rect(area);
    const auto header = screen.marked("mixer-header");
    ASSERT_TRUE(panel) << area;
    ASSERT_EQ(header.size(), 1u) << area;
    EXPECT_FALSE(panel->intersects(header[0])) << area;
    EXPECT_GE(panel->top(), 0) << area;
  }
}

}  // namespace
}  // namespace zov::player
