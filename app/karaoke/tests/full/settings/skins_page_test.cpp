// The skins of the display page: today's festival, the cards' emblems, and a saved theme with its picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/app.h"
#include "config/settings.h"
#include "support/test_screen.h"
#include "zov_base/file.h"

namespace zov::player {
namespace {

constexpr std::int64_t songkran_2027 = 1807520400;  // 13 April 2027, 00:00 in Bangkok

struct SkinsPage : TestScreen {
  explicit SkinsPage(std::int64_t today) : TestScreen({}, {1280, 1500}) {
    host.unix_time = [today] { return today; };
    screen().press(gui::Key::comma, gui::ctrl);
    screen().click({"จอแสดงผล", 0});
  }
};

TEST(SkinsPage, TellsTodaysFestival) {
  SkinsPage songkran(songkran_2027);
  EXPECT_TRUE(songkran.screen().shows("วันนี้ตรงกับเทศกาล: สงกรานต์"));
  // Under the switch that follows the festivals, above the next.
  const float today = songkran.screen().rect_of("วันนี้ตรงกับเทศกาล: สงกรานต์").top();
  EXPECT_LT(songkran.screen().rect_of("เปลี่ยนสกินตามเทศกาลอัตโนมัติ").top(), today);
  EXPECT_GT(songkran.screen().rect_of("ใช้พื้นหลังของสกิน").top(), today);
  if (const char* folder = std::getenv("ZOV_SHOTS"))
    songkran.screen().save_png(std::string(folder) + "/skins.png");
  SkinsPage ordinary(songkran_2027 + 10 * 86400);
  EXPECT_TRUE(ordinary.screen().shows("วันนี้ไม่ตรงกับเทศกาลใด"));
}

// The parade float has no date of its own: this card is the only way to it.
TEST(SkinsPage, OffersTheParadeFloatAmongTheFestivals) {
  SkinsPage page(songkran_2027);
  page.screen().click("รถแห่");
  EXPECT_EQ(page->settings.skins.skin, config::Skin::parade);
}

TEST(SkinsPage, AppliesASavedThemeWithItsPicture) {
  SkinsPage page(songkran_2027);
  const std::string picture = page.folder.write("music/ZOV Themes/night.png", "\x89PNG");
  config::Settings& settings = page->settings;
  settings.skins.my_themes = {{.name = "Night",
                               .colours = {{1, 2, 3}, {250, 250, 250}, {9, 8, 7}},
                               .background = picture,
                               .dim = 0.4f}};
  settings.skins.festivals = true;
  page.screen().settle();
  page.screen().click("Night");
  EXPECT_EQ(settings.skins.skin, config::Skin::custom);
  EXPECT_FALSE(settings.skins.festivals);
  EXPECT_EQ(settings.stage.background.source.path, picture);
  EXPECT_EQ(settings.stage.background.dim, 0.4f);
}

}  // namespace
}  // namespace zov::player
