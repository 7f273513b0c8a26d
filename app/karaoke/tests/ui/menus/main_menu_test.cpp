#include <gtest/gtest.h>

#include "config/settings.h"
#include "support/test_screen.h"

namespace zov::player {
namespace {

// In the smallest window, the longest entries are read in full in every language, and the menu stays inside.
TEST(MainMenu, ShowsItsLongestEntriesWholeInTheSmallestWindow) {
  struct Case {
    config::Lang language;
    const char* entry;
    const char* last;
  };
  for (const Case& each :
       {Case{config::Lang::thai, "เปิดโหมดแสดง (ล็อกปุ่มอันตราย)", "ออกจากโปรแกรม"},
        Case{config::Lang::english, "Turn on Perform mode (lock dangerous buttons)", "Quit"},
        Case{config::Lang::lao, "ເປີດໂໝດສະແດງ (ລັອກປຸ່ມອັນຕະລາຍ)", "ອອກຈາກໂປຣແກຣມ"}}) {
    TestScreen player({}, {900, 560});
    player->settings.ui.language = each.language;
    auto& screen = player.screen();
    screen.settle();
    screen.right_click(gui::Vec2{300, 200});
    screen.settle();
    EXPECT_TRUE(screen.shows_whole(each.entry)) << each.entry;
    EXPECT_TRUE(screen.ctx().screen().contains(screen.rect_of(each.last))) << each.last;
  }
}

}  // namespace
}  // namespace zov::player
