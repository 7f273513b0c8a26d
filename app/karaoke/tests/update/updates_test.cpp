/*
 * Takes a test player through the whole update flow: check, download and the step before
 * installing. start_check() and start_download() begin work that ends later, so the tests wait
 * until the status is no longer busy. They then read the outcome from two places: the status,
 * which holds one of several states, and the toasts, which show what the user was told.
 */
#include "update/updates.h"

#include <gmock/gmock.h>

#include "config/settings.h"
#include "support/local_site.h"
#include "support/release_signer.h"
#include "support/test_app.h"
#include "update/install.h"
#include "zov_base/file.h"
#include "zov_test/results.h"

namespace zov::update {
namespace {

using test::LocalSite;
using testing::ElementsAre;
using testing::IsEmpty;

// Points the player at the local site and turns automatic checks off, so that a check runs when a
// test asks for it.
struct Updating : testing::Test {
  LocalSite site;
  test::ReleaseSigner signer;
  player::TestApp player{{.settings = [](config::Settings& settings) {
    settings.network.update_url = fmt::format("{}/api/update/latest.json", LocalSite::address);
    settings.network.auto_update = false;
  }}};

  // The site's manifests are signed with the test's own key, so the player has to be given that
  // key or it would refuse them.
  void SetUp() override { player->updates.release_key = signer.public_key(); }

  void publish(std::string_view version) { site.publish(signer, version); }
  const UpdateStatus& status() { return player->updates.status; }
  void wait_while_busy() {
    player.wait_for([&] { return !is_busy(status()); });
  }
};

TEST_F(Updating, TellsWhatTheUserAskedForAndKeepsQuietOtherwise) {
  start_check(player, true);
  EXPECT_TRUE(std::holds_alternative<status::Checking>(status()));
  // The second call falls in the busy time and is ignored, which is why one toast follows and not
  // two.
  start_check(player, true);  // one at a time
  wait_while_busy();
  EXPECT_THAT(player.take_toasts(), ElementsAre("! เชื่อมต่อเซิร์ฟเวอร์อัปเดตไม่ได้ ตรวจสอบอินเทอร์เน็ต"));
  ASSERT_TRUE(std::holds_alternative<status::Failed>(status()));

  // false means that the user did not ask: the same failure is kept in the status but not
  // announced.
  start_check(player, false);
  wait_while_busy();
  EXPECT_THAT(player.take_toasts(), IsEmpty());
  EXPECT_TRUE(std::holds_alternative<status::Failed>(status()));

  publish("7.0.0");
  start_check(player, true);
  wait_while_busy();
  EXPECT_THAT(player.take_toasts(), ElementsAre("โปรแกรมเป็นเวอร์ชันล่าสุดแล้ว"));
  EXPECT_TRUE(std::holds_alternative<status::UpToDate>(status()));
}

TEST_F(Updating, AnnouncesANewVersionOnceAndDownloadsItWhenAsked) {
  publish("7.1.0");
  start_check(player, false);
  wait_while_busy();
  EXPECT_THAT(player.take_toasts(), ElementsAre("มีเวอร์ชันใหม่ 7.1.0 — ดูรายละเอียดที่เมนู \"เกี่ยวกับ\""));
  ASSERT_TRUE(std::holds_alternative<status::Available>(status()));
  // The version has been announced already, so finding it again stays quiet.
  start_check(player, false);
  wait_while_busy();
  EXPECT_THAT(player.take_toasts(), IsEmpty());

  start_download(player, std::get<status::Available>(status()).manifest);
  wait_while_busy();
  EXPECT_THAT(player.take_toasts(),
              ElementsAre("ดาวน์โหลดเวอร์ชัน 7.1.0 เสร็จแล้ว — กด \"ติดตั้งเลย\" ในหน้า \"เกี่ยวกับ\" เมื่อพร้อม"));
  ASSERT_TRUE(std::holds_alternative<status::Ready>(status()));
  // This reference points into the status, so it is good only until the status changes.
  const auto& installer = std::get<status::Ready>(status()).path;
  EXPECT_EQ(installer, player.folder / "update/Setup.exe");
  EXPECT_EQ(test::must(read_text_file(installer)), "installer of 7.1.0");
}

// The file is checked again before it starts: it may have been changed since it was fetched.
TEST_F(Updating, StartsNoInstallerThatWasChanged) {
  publish("7.1.0");
  start_check(player, false);
  wait_while_busy();
  start_download(player, std::get<status::Available>(status()).manifest);
  wait_while_busy();
  player.take_toasts();
  player.folder.write("update/Setup.exe", "changed");
  // The refusal leaves the status at Ready; it shows in the false result and the toast.
  EXPECT_FALSE(install_update(player));
  EXPECT_THAT(player.take_toasts(),
              ElementsAre("! ไฟล์ที่ดาวน์โหลดไม่ตรงกับรหัสตรวจไฟล์ จึงไม่ใช้ (อาจโหลดไม่ครบหรือถูกแก้ไข)"));
  EXPECT_TRUE(std::holds_alternative<status::Ready>(status()));
}

TEST_F(Updating, ChecksByItselfAfterEightSecondsWhenNoSongPlays) {
  publish("7.1.0");
  player->settings.network.auto_update = true;
  // 7.5 seconds is short of the eight, and one more makes 8.5; checked_at stays empty until the
  // first check begins.
  player.advance(7.5);
  EXPECT_FALSE(player->updates.checked_at);
  player.advance(1);
  ASSERT_TRUE(player->updates.checked_at);
  wait_while_busy();
  // Found, fetched at once, and kept until the user installs it: no more checks.
  EXPECT_TRUE(std::holds_alternative<status::Ready>(status()));
  const auto checked = *player->updates.checked_at;
  // The clock is moved one second past the interval, so time no longer holds a check back. The
  // unchanged checked_at shows that the waiting installer does.
  player->now += seconds_between_checks + 1;
  poll_update(player);
  EXPECT_EQ(player->updates.checked_at, checked);
}

TEST_F(Updating, NamesThePatchInTheVersionLine) {
  EXPECT_EQ(version_line(player), "7.0.0");
  // The file is read anew for every call, so the line follows it without a restart. A tag for
  // another version adds nothing.
  player.folder.write("program/patch.level", "7.0.0-p2\r\n");
  EXPECT_EQ(version_line(player), "7.0.0 (แพตช์ 2)");
  player.folder.write("program/patch.level", "7.0.1-p2");
  EXPECT_EQ(version_line(player), "7.0.0");
}

// Uses a plain player instead of the fixture, which would set an address. Even though the user
// asked, the reason goes into the status alone and no toast appears.
TEST(UpdateSite, IsNeededForACheck) {
  player::TestApp player;
  start_check(player, true);
  EXPECT_THAT(player.take_toasts(), IsEmpty());
  ASSERT_TRUE(std::holds_alternative<status::Failed>(player->updates.status));
  EXPECT_EQ(std::get<status::Failed>(player->updates.status).text, "ยังไม่ได้ตั้งที่อยู่เซิร์ฟเวอร์อัปเดต");
}

}  // namespace
}  // namespace zov::update
