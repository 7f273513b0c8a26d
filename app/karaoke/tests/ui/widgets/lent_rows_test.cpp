/*
 * Exercises small controls one at a time in a harness: the thin slider, the planner's add button,
 * the strobe's text, the close, copy and light kind rows, the perform banner and the set list's
 * scroll. The widgets run again on each frame over variables the test owns, so a click or drag is
 * followed by a look at those variables. Tests that read translated text choose the language
 * first, because it is shared by the process.
 */
#include "ui/widgets/lent_rows.h"

#include <gmock/gmock.h>

#include "config/language.h"
#include "i18n/language.h"
#include "ui/widgets/thin_slider.h"
#include "zov_gui/gui.h"
#include "zov_gui/harness.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui {
namespace {

struct ThinSliderTest : testing::Test {
  // The slider stands at x 100 to 122, y 100 to 220: the range runs from y 214 (-12) to 106 (+12).
  void drag_to(float y) { screen.drag(gui::Vec2{111, 160}, gui::Vec2{111, y}); }

  float value = 0;
  int changes = 0;
  // The slider takes the value and hands back a picked one only when it is moved; the fixture
  // stores it and counts it. A value nobody touches is therefore never written.
  gui::Harness screen{[this](gui::Ui& ui) {
    ui.place({{100, 100}, {122, 220}}, [&](gui::Ui& place) {
      if (const auto picked = thin_slider(place, value, {.range = 12})) {
        value = *picked;
        ++changes;
      }
    });
  }};
};

TEST_F(ThinSliderTest, FollowsADragWithinItsRangeAndSnapsToZero) {
  // The 108 points of travel cover 24 units, 4.5 points to a unit. 40 and 400 lie beyond the ends
  // and hold at 12 and -12.
  for (const auto& [y, expected] :
       {std::pair(106.0f, 12.0f), {40.0f, 12.0f}, {214.0f, -12.0f}, {400.0f, -12.0f}, {160.0f, 0.0f}}) {
    drag_to(y);
    EXPECT_NEAR(value, expected, 1e-3) << y;
  }
  // Within a pixel of the middle the value is exactly 0; four points away it is not.
  EXPECT_EQ(value, 0);
  screen.advance(1);                         // not a double click
  screen.pointer_down(gui::Vec2{111, 156});  // a press jumps
  screen.pointer_up();
  // Four points above the middle is 4 / 4.5, about 0.89, which the tolerance around 1 admits.
  EXPECT_NEAR(value, 1.0f, 0.25f);
}

TEST_F(ThinSliderTest, ADoubleClickGivesZeroAndAnOutsideValueIsKeptUntilDragged) {
  screen.double_click(gui::Vec2{111, 120});
  EXPECT_EQ(value, 0);
  // The value was 0 to begin with, so the count is what proves that the slider reported something.
  EXPECT_GT(changes, 0);

  // 30 is outside the range of 12 either way; drawing and hovering must neither clamp it nor
  // report a change.
  value = 30;
  changes = 0;
  screen.advance(1);
  screen.hover(gui::Vec2{111, 110});
  EXPECT_EQ(std::pair(value, changes), std::pair(30.0f, 0));
}

// The pointer alone moves it: after a press the arrow and Page keys are left to the window.
TEST_F(ThinSliderTest, APressLeavesTheKeysAlone) {
  screen.click(gui::Vec2{111, 160});
  ASSERT_EQ(value, 0);
  for (const gui::Key key : {gui::Key::up, gui::Key::page_up, gui::Key::right}) screen.press(key);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(screen.ctx().is_adjusting());
}

TEST(LentRows, AJobGetsTheNextFreeIdOnTheChosenDay) {
  // next_id is behind the jobs: 5 is free, but 7 is taken, so the new job gets 8. The counter then
  // holds 8, the id just given, and the next job gets 9.
  zov::planner::Store store{.jobs = {{.id = 3}, {.id = 7}}, .next_id = 5};
  std::optional<double> changed_at;
  gui::Harness screen([&](gui::Ui& ui) { planner::add_job_button(ui, store, "2026-01-09", changed_at, 42); });
  screen.click("เพิ่มงาน");
  ASSERT_EQ(store.jobs.size(), 3);
  EXPECT_EQ(store.jobs.back(), (zov::planner::Job{.id = 8, .date = "2026-01-09"}));
  EXPECT_EQ(store.next_id, 8);
  EXPECT_EQ(changed_at, 42);
  EXPECT_EQ(planner::add_job(store, "2026-01-10").id, 9);
}

TEST(LentRows, TheStrobeReadsOffOrItsRate) {
  use_language(config::Lang::thai);
  // Rates below the lowest shown one, 0.1, read as off, and so does NaN, which no plain comparison
  // would sort.
  for (const auto& [rate, text] : {std::pair(0.05f, "ปิด"),
                                   {0.0f, "ปิด"},
                                   {NAN, "ปิด"},
                                   {0.1f, "0.1 /s"},
                                   {2.0f, "2 /s"},
                                   {2.5f, "2.5 /s"},
                                   {14.0f, "14 /s"}}) {
    EXPECT_EQ(strobe_text(rate), text) << rate;
  }
  // "ปิด" also closes windows; the strobe's is the other meaning.
  use_language(config::Lang::english);
  EXPECT_EQ(strobe_text(0.05f), "Off");
  EXPECT_EQ(zov::tr("ปิด"), "Close");
  use_language(config::Lang::thai);
}

TEST(LentRows, CloseCopyAndChooseALightKind) {
  bool open = true;
  bool changed = false;
  lights::FixtureKind kind = lights::FixtureKind::rgb3;
  gui::Harness screen([&](gui::Ui& ui) {
    led_window_close(ui, open);
    remote_address_row(ui, "http://192.168.1.20:8080");
    light_kind_menu(ui, kind, changed);
  });
  screen.click("ปิดหน้าต่างนี้ (ป้ายที่เปิดอยู่ยังขึ้นจอต่อ)");
  EXPECT_FALSE(open);
  screen.click("คัดลอก");
  EXPECT_EQ(screen.ctx().paste_text(), "http://192.168.1.20:8080");
  // Checked before the menu is used, so that the flag can only come from choosing a light kind,
  // not from closing or copying.
  EXPECT_FALSE(changed);
  screen.click("ไฟธรรมดา 1 ช่อง (สว่าง/มืด)");
  EXPECT_EQ(kind, lights::FixtureKind::dimmer1);
  EXPECT_TRUE(changed);
}

TEST(LentRows, ThePerformBannerRowUnlocksOnOneClick) {
  int unlocks = 0;
  // Adds up over all frames, so a total of 1 means the click was reported in one frame only.
  gui::Harness screen([&](gui::Ui& ui) { unlocks += perform_banner_row(ui); });
  EXPECT_TRUE(screen.shows("โหมดแสดง — ปุ่มอันตรายถูกล็อก"));
  EXPECT_EQ(unlocks, 0);
  screen.click("ปลดล็อก");
  EXPECT_EQ(unlocks, 1);
}

TEST(LentRows, TheSetListScrollLeavesRoomBelowButNeverShrinksPast300) {
  // The list leaves 90 points of the window: 800 gives 710 and 600 gives 510. 350 would give 260,
  // so the floor of 300 holds.
  for (const auto& [window_height, list_height] :
       {std::pair(800.0f, 710.0f), {600.0f, 510.0f}, {350.0f, 300.0f}}) {
    gui::Scrolled scrolled;
    gui::Harness screen(
        [&](gui::Ui& ui) {
          scrolled = setlist_scroll(ui, [](gui::Ui& body) {
            for (int row = 0; row < 100; ++row) gui::label(body, fmt::format("song {}", row));
          });
        },
        {400, window_height});
    screen.settle();
    EXPECT_NEAR(scrolled.viewport.height(), list_height, 1) << window_height;
    EXPECT_GT(scrolled.content_size.y, list_height);
  }
}

}  // namespace
}  // namespace zov::player::ui
