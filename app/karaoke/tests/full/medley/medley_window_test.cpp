/*
 * Drives the medley settings window through a simulated screen, clicking its Thai labels and then
 * checking both the settings and what is shown. The fixture opens the window and settles the
 * screen, so each test starts with it drawn. Many labels carry the switch's state, ปิด for off and
 * เปิด for on, so a click by such a label also needs that state. A test that changes state
 * directly must settle before it looks at the screen again.
 */
#include "full/medley/medley_window.h"

#include <gmock/gmock.h>

#include "app/screen_actions.h"
#include "config/settings.h"
#include "flow/medley.h"
#include "setlist/set_list_panel.h"
#include "support/test_screen.h"

namespace zov::player {
namespace {

class MedleyWindowTest : public testing::Test {
 protected:
  MedleyWindowTest() {
    player->medley.window_open = true;
    screen().settle();
  }
  gui::Harness& screen() { return player.screen(); }
  config::Settings& settings() { return player->settings; }

  TestScreen player;
};

TEST_F(MedleyWindowTest, ASimpleMedleyHidesTheLocksAndKeepsTheirValues) {
  EXPECT_FALSE(screen().shows("ล็อกความเร็วเพลง"));
  screen().click("เมดเลย์แบบละเอียด");
  screen().click("ล็อกความเร็ว: ปิด");
  screen().click("กำหนดเอง");
  EXPECT_EQ(settings().medley.speed_bpm, 110u);
  EXPECT_TRUE(screen().shows("110 bpm"));
  screen().click("ล็อกคีย์: ปิด");
  screen().click("เลือกคีย์เอง");
  EXPECT_EQ(settings().medley.key, 0);
  EXPECT_TRUE(screen().shows("คีย์ +0"));
  screen().click("ใช้ความเร็วเพลงแรก");
  // Following the first song's speed is stored as no speed at all, so the 110 chosen above must be
  // gone.
  EXPECT_FALSE(settings().medley.speed_bpm);

  screen().click("เมดเลย์แบบง่าย");
  EXPECT_FALSE(screen().shows("ล็อกคีย์: เปิด"));
  // The simple view only hides the locks: the speed lock stays on and the chosen key stays 0.
  EXPECT_TRUE(settings().medley.lock_speed);
  EXPECT_EQ(settings().medley.key, 0);
}

TEST_F(MedleyWindowTest, TheAutomaticTrimSwitchesTheMedleyOn) {
  screen().click("ตัดหัวท้าย + ใส่ลูกส่งอัตโนมัติ: ปิด (กดเพื่อเปิด)");
  EXPECT_TRUE(settings().medley.trim);
  EXPECT_TRUE(settings().medley.on);
  EXPECT_TRUE(screen().shows("เมดเลย์: เปิดอยู่"));
}

TEST_F(MedleyWindowTest, AFillCanBeHeardAndChosenWithTheLockOn) {
  settings().medley.detail = true;
  settings().medley.fill = 5;
  // The settings were written behind the window's back; this draws the detailed view, where the
  // fill lock is.
  screen().settle();
  screen().click("ล็อกลูกส่ง: ปิด");
  EXPECT_EQ(settings().medley.fill, 5u);
  screen().click({"ฟัง", 0});
  EXPECT_FALSE(player->medley.fill_hits.empty());
  // Heard to its end, with the pointer resting on the button and its tooltip up, it plays again.
  screen().advance(3);
  // Without this, hits left over from the first listen would let the check after the second click
  // pass.
  ASSERT_TRUE(player->medley.fill_hits.empty());
  ASSERT_TRUE(screen().shows("ลองฟังลูกส่งชุดนี้"));
  screen().click({"ฟัง", 0});
  EXPECT_FALSE(player->medley.fill_hits.empty());
  screen().click("ไม่มีลูกส่ง");
  // Having no fill is a stored choice of its own, 17, apart from the automatic 0.
  EXPECT_EQ(settings().medley.fill, 17u);
  screen().click("ออโต้ (เลือกตามความเร็วเพลง)");
  EXPECT_EQ(settings().medley.fill, 0u);

  // The descriptions start in one line, beside names short and long, with a listen button or none.
  const auto starts_at = [&](std::string_view description) {
    screen().hover(description);
    return screen().rect_of(description).left();
  };
  const float first = starts_at("กระเดื่อง สแนร์ แล้วฉาบ สั้นและเรียบ ไม่แย่งความสนใจจากเพลง");
  EXPECT_EQ(starts_at("รัวสแนร์เบาๆ แล้วค่อยๆ ดังขึ้นไปเรื่อยๆ เหมือนเร่งอารมณ์ก่อนเข้าเพลง ยาว 4 จังหวะ"), first);
  EXPECT_EQ(starts_at("ต่อเพลงถัดไปทันที ไม่มีกลองคั่น"), first);
}

TEST_F(MedleyWindowTest, ShowModeClosesItAndTheMenuOpensItAgain) {
  set_show_lock(player, true);
  screen().settle();
  EXPECT_FALSE(screen().shows("ตั้งค่าเมดเลย์"));
  set_show_lock(player, false);
  screen().settle();
  // Show mode closes the window rather than covering it, so unlocking does not bring it back.
  EXPECT_FALSE(player->medley.window_open);
  screen().right_click(gui::Vec2{900, 400});

  screen().hover("เพลงและคิว");
  screen().click("ตั้งค่าเมดเลย์…");
  EXPECT_TRUE(player->medley.window_open);
  screen().right_click(gui::Vec2{900, 400});
  screen().hover("เพลงและคิว");
  screen().click("เซ็ตลิสต์…");
  EXPECT_TRUE(player->setlist.open);
}

}  // namespace
}  // namespace zov::player
