#include <gtest/gtest.h>

#include "flow/play_queue.h"
#include "search/overlay.h"
#include "support/test_screen.h"
#include "zov_fixtures/songs.h"

namespace zov::player {
namespace {

// In the smallest window a long code stands whole in its column, and a long line ends in an ellipsis.
TEST(QueuePanel, ShowsWholeCodesAndCutsLongLinesWithAnEllipsis) {
  TestScreen player({}, {900, 560});
  auto& screen = player.screen();
  const std::string title = "ZOVELTA KARAOKE Instrument Test With A Long Name";
  player->queue.songs = {player.write_song({.id = "ZOVTEST2", .title = title, .artist = "ZOVELTA"}),
                         player.write_song({.id = "A1", .title = "ดอกไม้"})};
  open_overlay(player, OverlayPage::queue);
  screen.settle();

  const float code_width = screen.ctx().painter(gui::root_layer).measure("ZOVTEST2", 20).x;
  EXPECT_GE(screen.rect_of("ZOVTEST2").width(), code_width - 1) << "the code is cut";
  EXPECT_TRUE(screen.shows("ZOVELTA KARAOKE Instrument"));
  EXPECT_FALSE(screen.shows_whole(title));
}

// A cap ends its keys' width past where its pair starts, so its margin hangs before that place: 14 points
// after a description, the next cap's text begins 9 points after it (4 to the cap's edge, 5 of margin inside
// it).
TEST(QueuePanel, HangsEachKeyCapsMarginBeforeItsPlace) {
  TestScreen player;
  auto& screen = player.screen();
  player->queue.songs = {player.write_song({.id = "A1", .title = "ดอกไม้"})};
  open_overlay(player, OverlayPage::queue);
  screen.settle();

  EXPECT_NEAR(screen.rect_of("Del").left() - screen.rect_of("ร้องเลย").right(), 9, 1.5f);
  EXPECT_NEAR(screen.rect_of("Esc").left() - screen.rect_of("ผลค้นหา").right(), 9, 1.5f);
}

}  // namespace
}  // namespace zov::player
