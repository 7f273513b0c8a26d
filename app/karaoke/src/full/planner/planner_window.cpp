// The gig planner's window: two pages under their tabs, in a scroll area.
#include <algorithm>

#include "full/planner/planner_art.h"
#include "full/planner/planner_pages.h"

namespace zov::player::ui::planner {
namespace {

constexpr float bar_reach = 76;  // the bottom bar, and a little air above it

void window_body(gui::Ui& ui, Planner& planner) {
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    if (tab_button(row, tr("ปฏิทินและงาน"), !planner.weather_tab, tr("ดูวันที่ คิวงาน ใครว่าจ้าง และสิ่งที่ต้องทำ")))
      planner.weather_tab = false;
    if (tab_button(row, tr("สภาพอากาศ"), planner.weather_tab,
                   tr("พยากรณ์อากาศของที่ตั้งที่คุณใส่ไว้ — ดูล่วงหน้าก่อนวันงาน")))
      planner.weather_tab = true;
  });
  gui::separator(ui);
  // Each page keeps its own place.
  gui::scroll_area(ui, planner.weather_tab ? "planner-weather" : "planner-calendar", {.fill_height = true},
                   [&](gui::Ui& page) {
                     page.set_min_width(page.available_width());
                     if (planner.weather_tab) {
                       weather_page(page, planner);
                     } else {
                       calendar_page(page, planner);
                     }
                   });
}

}  // namespace

void planner_window(gui::Context& ctx, Planner& planner, double now) {
  if (!planner.open) return;
  zov::planner::poll(planner);
  const gui::Rect screen = ctx.screen();
  // On a low screen it ends above the bar, whose buttons close it again.
  const float height = std::min(620.0f, screen.height() - 50 - bar_reach);
  const gui::Window window{
      .title = tr("ปฏิทิน งาน และสภาพอากาศ"),
      .open = &planner.open,
      .default_pos = gui::Vec2{std::max(screen.center().x - 320, 10.0f), screen.top() + 50},
      .default_size = {640, height},
      .min_size = {520, 32},
      .fill_height = true};
  gui::window(ctx, "planner-window", window, [&](gui::Ui& ui) { window_body(ui, planner); });
  zov::planner::autosave(planner, now, planner.open);
}

}  // namespace zov::player::ui::planner
