#include <gmock/gmock.h>

#include "config/settings.h"
#include "search/overlay.h"
#include "support/test_screen.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

using testing::Contains;

TEST(About, TellsOfThisComputerInTheLanguageChosen) {
  TestScreen player;
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::about);
  screen.settle();
  EXPECT_TRUE(screen.shows("เครื่องนี้"));
  EXPECT_TRUE(screen.shows("0 เพลง จาก 0 โฟลเดอร์"));
  EXPECT_TRUE(screen.shows("/ x86_64"));

  player->settings.language = config::Lang::english;
  screen.settle();
  EXPECT_TRUE(screen.shows("This computer"));
  EXPECT_TRUE(screen.shows("0 songs from 0 folders"));
  EXPECT_FALSE(screen.shows("เครื่องนี้"));
}

// Thai and Lao say "1 ไฟล์" as they say "2 ไฟล์"; English has a singular.
TEST(About, CountsTheSongsFoldersAndBanksInTheLanguageChosen) {
  TestScreen player;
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
    player->settings.language = language;
    screen.settle();
    for (const std::string count : counts) EXPECT_THAT(screen.texts(), Contains(count));
  }
}

TEST(About, SwitchesTheProblemReports) {
  TestScreen player;
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::about);
  screen.settle();
  player->settings.error_report = true;
  screen.click("ส่งรายงานปัญหา: เปิด");
  EXPECT_FALSE(player->settings.error_report);
  screen.click("ส่งรายงานปัญหา: ปิด");
  EXPECT_TRUE(player->settings.error_report);
}

// Only what the player is built with, and the pictures' helpers among them.
TEST(About, CreditsTheLibrariesThePlayerUses) {
  TestScreen player;
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::about);
  screen.settle();
  screen.click("สร้างด้วย");
  screen.wheel(screen.rect_of("สร้างด้วย").center(), -40);
  screen.settle();
  for (const char* used : {"HarfBuzz", "RtAudio, RtMidi", "stb_image_resize, stb_image_write", "SQLite"})
    EXPECT_TRUE(screen.shows(used)) << used;
  for (const char* unused : {"libsodium", "QR Code generator"}) EXPECT_FALSE(screen.shows(unused)) << unused;
}

}  // namespace
}  // namespace zov::player
