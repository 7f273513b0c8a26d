#include <gtest/gtest.h>

#include "config/settings.h"
#include "support/test_screen.h"
#include "zov_fixtures/songs.h"

namespace zov::player {
namespace {

// On the smallest window a result too long for its band ends in "…" short of its type badge, and is not
// cut through a letter under it; a short one stands whole.
TEST(SearchPanel, ALongResultEndsInAnEllipsisBeforeItsBadge) {
  TestScreen player({.settings = [](config::Settings& settings) { settings.ui.tour_done = true; }},
                    {900, 560});
  const std::string title = "ZOVELTA KARAOKE Drum Test With Every Piece Of The Kit";
  player.write_song({.id = "ZOVTEST1", .title = title, .artist = "ZOVELTA"});
  player.write_song({.id = "B2", .title = "ลมหนาว"});
  player.scan_songs();
  auto& screen = player.screen();

  screen.type("ZOVTEST1");
  ASSERT_TRUE(screen.shows("ZOVELTA KARAOKE Drum"));
  EXPECT_FALSE(screen.shows_whole(title));
  EXPECT_LT(screen.rect_of(title).right(), screen.rect_of("ZOV .ZOV").left());

  screen.press(gui::Key::escape);
  screen.type("ลมหนาว");
  EXPECT_TRUE(screen.shows_whole("ลมหนาว"));
}

}  // namespace
}  // namespace zov::player
