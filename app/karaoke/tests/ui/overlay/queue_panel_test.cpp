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

// A key cap ends one key text's width after the 14 points that follow the description before it, so that
// its padding reaches back into that gap.
TEST(QueuePanel, EndsEachKeyCapOneKeyWidthAfterTheGap) {
  TestScreen player({}, {900, 560});
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::queue);
  screen.settle();

  const float key_width = screen.ctx().painter(gui::root_layer).measure("Del", 11).x;
  EXPECT_NEAR(screen.rect_of("เอาออก").left(), screen.rect_of("ร้องเลย").right() + 14 + key_width + 6, 0.5);
}

}  // namespace
}  // namespace zov::player
