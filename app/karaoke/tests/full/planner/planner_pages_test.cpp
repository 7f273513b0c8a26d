/*
 * Drives the planner's calendar, weather page and window through a gui::Harness and checks both
 * the texts shown and the Planner behind them. The fixture supplies a Host with a temporary data
 * folder and a fixed clock, so "today" is always 3 June 2024. Each test builds its own Planner
 * from that host, fills its store or forecast directly, and then clicks, drags or hovers as a user
 * would.
 */
#include "full/planner/planner_pages.h"

#include <gmock/gmock.h>

#include "app/host.h"
#include "zov_gui/harness.h"
#include "zov_test/temp_folder.h"

namespace zov::player::ui::planner {
namespace {

using testing::ElementsAre;
using testing::Field;
using zov::planner::Date;
using zov::planner::ForecastHour;
using zov::planner::Job;

constexpr std::int64_t noon_june_3 = 1717416000;  // 2024-06-03 12:00 UTC, 19:00 in Bangkok

class PlannerPages : public testing::Test {
 protected:
  PlannerPages() {
    // Set in the constructor, before a test body makes its Planner, so the planner sees the
    // temporary folder and the fixed time from the start.
    host.folders.data = folder.path();
    host.unix_time = [] { return noon_june_3; };
    // Seven hours in seconds. Noon UTC thus shows as 19:00 and is still 3 June.
    host.utc_offset = [] { return 7 * 3600; };
  }

  test::TempFolder folder;
  Host host;
};

TEST_F(PlannerPages, DeletesAJobOnTheSecondPressOfItsOwnButton) {
  Planner planner(host);
  // Stored with the later job first, while the page lists them by time: B at 19:00 is the first
  // card but jobs[1] in the store.
  planner.store.jobs = {Job{.id = 1, .date = "2024-06-03", .time = "20:00", .client = "งานเอ"},
                        Job{.id = 2,
                            .date = "2024-06-03",
                            .time = "19:00",
                            .client = "งานบี",
                            .tasks = {{"หนึ่ง"}, {"สอง"}, {"สาม"}}}};
  gui::Harness screen([&](gui::Ui& ui) { calendar_page(ui, planner); }, {640, 1400});

  // The number picks among equal labels, from zero and in the page's order, so this removes "สอง"
  // of job B.
  screen.click({"ลบรายการนี้", 1});  // the second to-do of the first card, 19:00
  EXPECT_THAT(planner.store.jobs[1].tasks,
              ElementsAre(Field(&zov::planner::Task::text, "หนึ่ง"), Field(&zov::planner::Task::text, "สาม")));
  EXPECT_TRUE(planner.dirty_since);

  screen.click({"ลบคิวงานนี้ (กด 2 ครั้ง)", 1});  // A, at 20:00
  // Pressing another job's button only moves the arming from A to B; both jobs must still be
  // there.
  screen.click({"ลบคิวงานนี้ (กด 2 ครั้ง)", 0});  // then B
  EXPECT_EQ(planner.store.jobs.size(), 2);
  EXPECT_EQ(planner.delete_armed, 2);
  // The armed button has changed its words, so the second press has to look for the new label.
  screen.click("กดอีกครั้งเพื่อลบ");
  EXPECT_THAT(planner.store.jobs, ElementsAre(Field(&Job::client, "งานเอ")));
  EXPECT_FALSE(planner.delete_armed);
  EXPECT_TRUE(screen.shows("วันนี้  20:00  งานเอ"));
}

// The armed button's words are wider than the trash glyph: the card makes room for them, and the window,
// which opened 640 wide in the middle of the screen, keeps its size, frame after frame.
TEST_F(PlannerPages, AnArmedDeleteFitsItsCardAndTheWindowKeepsItsSize) {
  Planner planner(host);
  planner.open = true;
  planner.store.jobs = {Job{.id = 1, .date = "2024-06-03", .time = "20:00", .client = "งานเอ"}};
  gui::Harness screen([&](gui::Ui& ui) { planner_window(ui.ctx(), planner, 0); }, {1280, 780});
  screen.click("ลบคิวงานนี้ (กด 2 ครั้ง)");
  ASSERT_EQ(planner.delete_armed, 1);
  const gui::Rect armed = screen.rect_of("กดอีกครั้งเพื่อลบ");
  // If the card or the window grew a little with every frame, a second of frames would move the
  // button.
  screen.advance(1);
  EXPECT_EQ(screen.rect_of("กดอีกครั้งเพื่อลบ"), armed);
  // The window is centred, so its left edge is (1280 - 640) / 2 = 320 and its right edge 960; less
  // the margin of 14, the button must end by 946.
  EXPECT_LE(armed.right(), 640 + 320 - 14);
  EXPECT_LT(screen.rect_of("ใครว่าจ้าง").right(), armed.left());
}

// Its lower edge comes up as far as the user pulls it, to its title and tabs, not to a height of its own.
TEST_F(PlannerPages, ShrinksToItsTitleAndTabs) {
  Planner planner(host);
  planner.open = true;
  gui::Harness screen([&](gui::Ui& ui) { planner_window(ui.ctx(), planner, 0); }, {1280, 780});
  screen.settle();
  const auto opened = screen.ctx().area_rect(gui::Id("planner-window"));
  ASSERT_TRUE(opened);
  // Takes hold of the middle of the lower edge and pulls it right up to the top edge, so that only
  // the window's own minimum stops it.
  screen.drag(gui::Vec2{opened->center().x, opened->bottom()}, gui::Vec2{opened->center().x, opened->top()});
  const auto pulled = screen.ctx().area_rect(gui::Id("planner-window"));
  ASSERT_TRUE(pulled);
  EXPECT_LT(pulled->height(), 200) << pulled->height();
}

// The titles of a year's months differ in width; the buttons beside them stay under the pointer.
TEST_F(PlannerPages, StepsThroughTheMonthsWithTheButtonsStandingStill) {
  Planner planner(host);
  gui::Harness screen([&](gui::Ui& ui) { calendar_page(ui, planner); }, {640, 900});
  // Measured once, over June, and reused for all six presses: if a longer title pushed the button
  // aside, a later click would miss and the month would not change.
  const gui::Vec2 next = screen.rect_of("เดือนถัดไป").center();
  for (const std::string_view title :
       {"กรกฎาคม 2024", "สิงหาคม 2024", "กันยายน 2024", "ตุลาคม 2024", "พฤศจิกายน 2024", "ธันวาคม 2024"}) {
    screen.click(next);
    EXPECT_TRUE(screen.shows(title)) << title;
  }
  // Two presses at one point, from December by way of November to October.
  const gui::Vec2 back = screen.rect_of("เดือนก่อนหน้า").center();
  screen.click(back);
  screen.click(back);
  EXPECT_TRUE(screen.shows("ตุลาคม 2024"));
}

TEST_F(PlannerPages, ShowsNoDayOfAForecastKeptFromDaysAgo) {
  Planner planner(host);
  planner.store.place = zov::planner::Place{"ขอนแก่น, ประเทศไทย", 16.44, 102.83};
  planner.weather_tab = true;
  // The only hour is from 1 June, so the page must say that it has no forecast rather than present
  // an old day.
  planner.forecast = {ForecastHour{.time = noon_june_3 - 2 * 86400, .temp = 30}};
  gui::Harness screen([&](gui::Ui& ui) { weather_page(ui, planner); }, {640, 1400});
  EXPECT_TRUE(screen.shows("ยังไม่มีข้อมูลพยากรณ์ — กดปุ่มรีเฟรชด้านบน"));
  EXPECT_FALSE(screen.shows("วันนี้"));

  planner.forecast.push_back(
      {.time = noon_june_3, .temp = 31.6f, .rain_mm = 0.4f, .sky = zov::planner::Sky::rain});
  planner.forecast.push_back({.time = noon_june_3 + 86400, .temp = 27});
  screen.settle();
  EXPECT_TRUE(screen.shows("วันนี้"));
  EXPECT_TRUE(screen.shows("ขอนแก่น"));
  // Only the part of the place's name before the comma is shown.
  EXPECT_FALSE(screen.shows("ประเทศไทย"));
  EXPECT_TRUE(screen.shows("32°"));
  EXPECT_TRUE(screen.shows("ปริมาณฝน — รวมทั้งวัน 0.4 มม."));
  screen.hover({"อุณหภูมิ (ตลอดวัน)"});
  screen.advance(1);
  // Today has a single hour, 12:00 UTC, which the hint gives in local time as 19:00.
  EXPECT_TRUE(screen.shows("19:00  32°  \u00b7  ฝน 0.4 มม.  \u00b7  ฝนตก"));
}

}  // namespace
}  // namespace zov::player::ui::planner
