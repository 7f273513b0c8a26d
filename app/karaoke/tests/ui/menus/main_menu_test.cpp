#include <gtest/gtest.h>

#include "config/settings.h"
#include "flow/start_song.h"
#include "media/media.h"
#include "support/test_screen.h"
#include "ui/style/style.h"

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

// A hovered language takes the palette's raised colour, as the current one does, and no bar under it.
TEST(LanguagePicker, AHoveredLanguageIsFilledWithTheRaisedColour) {
  TestScreen player;
  auto& screen = player.screen();
  screen.settle();
  screen.right_click(gui::Vec2{300, 200});
  screen.hover("English");
  const gui::Rect name = screen.rect_of("English");
  const gui::Image image = screen.render();
  EXPECT_EQ(image.at(static_cast<int>(name.center().x), static_cast<int>(name.top()) - 2),
            ui::palette().raised);
  EXPECT_EQ(image.at(static_cast<int>(name.center().x), static_cast<int>(name.bottom()) + 2),
            ui::palette().raised);
}

// The sound submenu opens with the song's own feel and stems, then the melody and the microphone.
TEST(MainMenu, SoundSubmenuListsItsEntriesInOrder) {
  TestScreen player;
  auto& screen = player.screen();
  screen.settle();
  screen.right_click(gui::Vec2{300, 200});
  screen.hover("เสียงและมิกเซอร์");
  screen.settle();
  const char* entries[] = {"เล่นเหมือนคนจริง…", "เสียงสด (สเต็ม)…", "ปิดเมโลดี้ร้องนำ (ช่อง 9)",
                           "ฟังก์ชันไมค์และเครื่องดนตรีที่ต่อเพิ่มเข้ามา"};
  for (std::size_t i = 1; i < std::size(entries); ++i) {
    EXPECT_LT(screen.rect_of(entries[i - 1]).top(), screen.rect_of(entries[i]).top()) << entries[i];
  }
}

// The song's cut points are switched from the songs submenu: a second choice closes their window.
TEST(MainMenu, CutPointsEntrySwitchesItsWindow) {
  TestScreen player;
  auto& screen = player.screen();
  start_song(player, player.write_song("A1"));
  for (const bool open : {true, false}) {
    screen.right_click(gui::Vec2{40, 60});  // beside the window
    screen.hover("เพลงและคิว");
    screen.click("จุดตัดเพลง (จุดเริ่ม / จุดจบ)…");
    screen.settle();
    EXPECT_EQ(player->media.cuts_open, open);
  }
}

// Each submenu entry wears its own icon, on the row of its label.
TEST(MainMenu, SubmenuEntriesWearTheirIcons) {
  struct Case {
    const char* submenu;
    const char* entry;
    const char* icon;
  };
  const Case cases[] = {
      {"เพลงและคิว", "จุดตัดเพลง (จุดเริ่ม / จุดจบ)…", "\uE087"},
      {"เสียงและมิกเซอร์", "เล่นเหมือนคนจริง…", "\uE700"},
      {"เสียงและมิกเซอร์", "ล็อคมิกซ์ชุดนี้ไว้กับเพลงนี้เท่านั้น", "\uE06C"},
      {"เนื้อร้องและหน้าจอ", "นักร้องและสีเนื้อร้อง…", "\uE55F"},
  };
  for (const Case& each : cases) {
    TestScreen player;
    player->settings.ui.advanced = true;
    auto& screen = player.screen();
    screen.right_click(gui::Vec2{300, 200});
    screen.hover(each.submenu);
    screen.settle();
    const float row = screen.rect_of(each.entry).center().y;
    bool found = false;
    for (int nth = 0; const auto icon = screen.find({each.icon, nth}); ++nth)
      found |= std::abs(icon->center().y - row) < 2;
    EXPECT_TRUE(found) << each.entry;
  }
}

}  // namespace
}  // namespace zov::player
