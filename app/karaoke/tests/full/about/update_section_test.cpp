/*
 * Puts the update status straight into the running player and reads what the about page then
 * shows, so no server takes part. The fixture opens that page before each test. From there a test
 * changes the status or a setting, lets the screen settle so that the card is drawn from the new
 * state, and checks its texts, its buttons and what a click leaves behind.
 */
#include <gmock/gmock.h>

#include "app/shell.h"
#include "config/settings.h"
#include "search/overlay.h"
#include "support/test_screen.h"
#include "synth/transport.h"
#include "update/updates.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_platform/folders.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

// The size is exactly 3 × 1048576 bytes, which the card shows as 3.0 MB.
update::ReleaseManifest release() {
  return {.version = "7.1.0",
          .url = "https://site.zov.test/Setup.exe",
          .sha256 = std::string(64, '0'),
          .size = 3 * 1048576,
          .notes = {"เล่นเพลงได้ลื่นขึ้น", "แก้เสียงกระตุกบนโน้ตบุ๊ก"}};
}

struct UpdateCard : testing::Test {
  TestScreen player;
  gui::Harness& screen = player.screen();
  void SetUp() override {
    open_overlay(player, OverlayPage::about);
    screen.settle();
  }
};

TEST_F(UpdateCard, ShowsTheLastCheckAndWhatItFound) {
  EXPECT_TRUE(screen.shows("ZOV_KARAOKE · เวอร์ชัน 7.0.0"));
  EXPECT_TRUE(screen.shows("เวอร์ชันที่ใช้อยู่: 7.0.0"));
  EXPECT_TRUE(screen.shows("ยังไม่ได้ตรวจหาเวอร์ชันใหม่"));

  player->updates.status = update::status::Available{release()};
  screen.settle();
  EXPECT_TRUE(screen.shows("มีเวอร์ชันใหม่: 7.1.0"));
  EXPECT_TRUE(screen.shows("• แก้เสียงกระตุกบนโน้ตบุ๊ก"));
  EXPECT_TRUE(screen.shows("ดาวน์โหลดเลย"));

  player->updates.status = update::status::Downloading{release()};
  // The status carries no byte count, so the progress comes from the file's size on disk: 1153434
  // / 1048576 is just over 1.1, shown as 1.1 MB of 3.0 MB.
  player.folder.write("update/Setup.exe", std::string(1048576 + 104858, 'x'));
  screen.settle();
  EXPECT_TRUE(screen.shows("กำลังดาวน์โหลด… 1.1 MB / 3.0 MB"));

  // The failure is stored in Thai and the language changes after it, so the English text proves
  // that the card translates the message when it draws it.
  player->updates.status = update::status::Failed{"เชื่อมต่อเซิร์ฟเวอร์อัปเดตไม่ได้ ตรวจสอบอินเทอร์เน็ต"};
  player->settings.ui.language = config::Lang::english;
  screen.settle();
  EXPECT_TRUE(screen.shows("Could not reach the update server: check the internet connection"));
}

TEST_F(UpdateCard, RefusesToInstallDuringASong) {
  player->updates.status = update::status::Ready{release(), player.folder / "update/Setup.exe"};
  player->synth.transport.play_state = PlayState::playing;
  screen.settle();
  screen.click("ติดตั้งเลย");
  EXPECT_THAT(player.take_toasts(),
              ElementsAre("! ติดตั้งตอนนี้ไม่ได้ — กำลังเล่นเพลงหรืออยู่ในโหมดแสดง รอให้เพลงจบและปิดโหมดแสดงก่อน"));
  EXPECT_TRUE(screen.take_commands().empty());
  // A refusal keeps the Ready status, so the downloaded release can still be installed once the
  // song is over.
  EXPECT_TRUE(std::holds_alternative<update::status::Ready>(player->updates.status));
}

TEST_F(UpdateCard, SwitchesAutomaticUpdatesAndChecksFromTheVersionMenu) {
  player->settings.network.auto_update = true;
  screen.settle();
  screen.click("อัปเดตอัตโนมัติ: เปิด");
  EXPECT_FALSE(player->settings.network.auto_update);
  // The label carries the state, so the button has to be looked up by its new text after the first
  // click.
  screen.click("อัปเดตอัตโนมัติ: ปิด");
  EXPECT_TRUE(player->settings.network.auto_update);

  screen.right_click("ZOV_KARAOKE · เวอร์ชัน 7.0.0");
  screen.settle();
  screen.click("ตรวจหาเวอร์ชันใหม่ตอนนี้");
  // This build names no site, and the settings none either.
  EXPECT_TRUE(std::holds_alternative<update::status::Failed>(player->updates.status));
  screen.settle();
  EXPECT_TRUE(screen.shows("ยังไม่ได้ตั้งที่อยู่เซิร์ฟเวอร์อัปเดต"));
}

}  // namespace
}  // namespace zov::player
