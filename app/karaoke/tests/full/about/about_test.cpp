#include <gmock/gmock.h>

#include <algorithm>

#include "config/settings.h"
#include "search/overlay.h"
#include "support/test_screen.h"
#include "ui/style/style.h"
#include "zov_gui/fonts.h"
#include "zov_gui/texture.h"
#include "zov_i18n/tr.h"
#include "zov_platform/system_info.h"

namespace zov::player {
namespace {

using testing::Contains;

// Tall enough that the machine rows show under the two panels.
constexpr gui::Vec2 tall_screen{1280, 1400};

TEST(About, TellsOfThisComputerInTheLanguageChosen) {
  TestScreen player({}, tall_screen);
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::about);
  screen.settle();
  EXPECT_TRUE(screen.shows("เครื่องนี้"));
  EXPECT_TRUE(screen.shows("0 เพลง จาก 0 โฟลเดอร์"));
  EXPECT_TRUE(screen.shows("/ x86_64"));

  player->settings.ui.language = config::Lang::english;
  screen.settle();
  EXPECT_TRUE(screen.shows("This computer"));
  EXPECT_TRUE(screen.shows("0 songs from 0 folders"));
  EXPECT_FALSE(screen.shows("เครื่องนี้"));
}

// A section's heading is strong, beside its icon and its accent bar.
TEST(About, ItsSectionHeadingsAreStrong) {
  TestScreen player({}, tall_screen);
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::about);
  screen.settle();
  for (const std::string_view heading : {"เครื่องนี้", "ระบบที่รองรับ"}) {
    const std::string title = fmt::format("{}  {}", "\uE11D", heading);
    const float shown = screen.rect_of(title).width();
    const float strong = screen.ctx().fonts().measure(title, gui::bold(15)).x;
    const float plain = screen.ctx().fonts().measure(title, 15).x;
    EXPECT_LT(std::abs(shown - strong), std::abs(shown - plain)) << heading << ": " << shown << " " << strong;
  }
}

// Thai and Lao say "1 ไฟล์" as they say "2 ไฟล์"; English has a singular.
TEST(About, CountsTheSongsFoldersAndBanksInTheLanguageChosen) {
  TestScreen player({}, tall_screen);
  player.write_song("A1");
  player.scan_songs();
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::about);
  const std::pair<config::Lang, std::vector<const char*>> cases[] = {
      {config::Lang::thai, {"1 เพลง จาก 1 โฟลเดอร์", "1 ไฟล์"}},
      {config::Lang::english, {"1 song from 1 folder", "1 file"}},
      {config::Lang::lao, {"1 ເພງ ຈາກ 1 ໂຟນເດີ", "1 ໄຟລ໌"}},
  };
  for (const auto& [language, counts] : cases) {
    player->settings.ui.language = language;
    screen.settle();
    for (const std::string count : counts) EXPECT_THAT(screen.texts(), Contains(count));
  }
}

// The sound system that plays, what this build draws with and what it reaches the internet for, and that it
// sends problem reports; nothing of a system or a part that it has not.
TEST(About, TellsWhatThisBuildDoes) {
  TestScreen player({}, {1280, 2400});  // tall enough for the whole page
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::about);
  screen.settle();
  EXPECT_TRUE(screen.shows("Test · "));
  const bool windows = platform::this_system() == platform::System::windows;
  EXPECT_TRUE(screen.shows(windows ? "(WASAPI)" : "JACK, PulseAudio หรือ ALSA"));
  EXPECT_TRUE(screen.shows(windows ? "DirectX 12 หรือ Vulkan · รุ่น lite ใช้ OpenGL 2.1 ขึ้นไป" : "OpenGL 2.0"));
  EXPECT_TRUE(screen.shows("อัปเดตโปรแกรม ส่งรายงานปัญหา ดูสภาพอากาศ และ YouTube"));
  screen.click("ถ้าโปรแกรมมีปัญหา");
  screen.settle();
  EXPECT_TRUE(screen.shows("โปรแกรมจะส่งรายละเอียดปัญหาให้ทีมงานเอง"));
  EXPECT_TRUE(screen.shows("ปิดการส่งได้ที่ปุ่ม"));
  EXPECT_EQ(screen.shows("WebView2"), windows);
  for (const auto* absent : {"macOS", "ไม่ส่งข้อมูลใด"}) EXPECT_FALSE(screen.shows(absent)) << absent;
  EXPECT_EQ(screen.shows("Vulkan"), windows);
}

// The page lies on a whole panel: nothing of the stage, a song's lyrics and all, shows through it.
TEST(About, HidesTheStageBehindIt) {
  TestScreen player;
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::about);
  screen.settle();
  const gui::Rect label = screen.rect_of("การแสดงผล");
  const gui::Image picture = screen.render();
  EXPECT_EQ(picture.at(static_cast<int>(label.left()) - 10, static_cast<int>(label.center().y)),
            ui::palette().glass);
}

// The About page opened on what the player is built with.
gui::Harness& open_credits(TestScreen& player) {
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::about);
  screen.settle();
  screen.click("สร้างด้วย");
  screen.settle();
  return screen;
}

// What the player is built with, the pictures' and the phone remote's helpers among them.
TEST(About, CreditsTheLibrariesThePlayerUses) {
  TestScreen player;
  auto& screen = open_credits(player);
  // Each is hovered, which scrolls it into view first.
  for (const char* used : {"HarfBuzz", "RtAudio, RtMidi", "libspng", "giflib", "libwebp",
                           "stb_image_resize, stb_image_write", "SQLite", "libsodium", "QR Code generator"}) {
    screen.hover(used);
    EXPECT_TRUE(screen.shows(used)) << used;
  }
}

// Each library's licence stands after its name, smaller and in the accent colour.
TEST(About, WritesEachLicenceSmallInTheAccentColour) {
  TestScreen player;
  auto& screen = open_credits(player);
  screen.hover("libsodium");
  const gui::Rect name = screen.rect_of("libsodium");
  const gui::Rect licence = screen.rect_of("ISC");
  EXPECT_NEAR(licence.center().y, name.center().y, name.height());
  EXPECT_LT(licence.height(), name.height());
  // The bluest pixel of the licence's letters: the accent is far bluer than red, the dim colour is not.
  const gui::Image picture = screen.render();
  int bluest = -255;
  for (int y = static_cast<int>(licence.top()); y < static_cast<int>(licence.bottom()); ++y) {
    for (int x = static_cast<int>(licence.left()); x < static_cast<int>(licence.right()); ++x) {
      const gui::Color pixel = picture.at(x, y);
      bluest = std::max(bluest, int(pixel.b) - int(pixel.r));
    }
  }
  EXPECT_GT(bluest, 110);
}

// The Thai notice is translated; the English one below it stays for every other language, and is said once in
// English.
TEST(About, EndsWithTheNoticeOnRights) {
  TestScreen player;
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::about);
  player->settings.ui.language = config::Lang::lao;
  screen.settle();
  screen.wheel(screen.rect_of("ເຄື່ອງນີ້").center(), -80);
  EXPECT_TRUE(screen.shows("ຜູ້ໃຊ້ຕ້ອງຮັບຜິດຊອບສິດໃນເພງ"));
  EXPECT_TRUE(screen.shows("Users are responsible for the rights"));

  player->settings.ui.language = config::Lang::english;
  screen.settle();
  const auto texts = screen.texts();
  EXPECT_EQ(std::ranges::count_if(texts, [](std::string_view text) { return text.starts_with("Users are"); }),
            1);
}

}  // namespace
}  // namespace zov::player
