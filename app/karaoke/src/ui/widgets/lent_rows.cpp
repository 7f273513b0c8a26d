/*
 * Draws small controls that report back through return values and through the references they are
 * given. A control changes the caller's state only in the frame of a click, and the flags it sets
 * are never cleared here, so the host resets them. The booking button adds its job through
 * `add_job`, which also keeps the store's id counter ahead of the ids in use.
 */
#include "ui/widgets/lent_rows.h"

#include <cmath>

#include "ui/kit.h"

namespace zov::player::ui {

bool window_close_button(gui::Ui& ui, bool& open, std::string_view tooltip) {
  if (!close_button(ui, tooltip.empty() ? tr("ปิด") : tooltip).clicked()) return false;
  open = false;
  return true;
}

bool led_window_close(gui::Ui& ui, bool& open) {
  return window_close_button(ui, open, tr("ปิดหน้าต่างนี้ (ป้ายที่เปิดอยู่ยังขึ้นจอต่อ)"));
}

void remote_badge_hover(gui::Ui& ui) {
  gui::label(ui, tr("กำลังใช้งานผ่านมือถือ/แท็บเล็ต"), 11, palette().dim);
}

void remote_address_row(gui::Ui& ui, std::string_view address) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, address, gui::monospace(15), palette().accent);
    if (gui::button(row, icon::copy, {.tooltip = tr("คัดลอก")}).clicked()) row.ctx().copy_text(address);
  });
}

bool perform_banner_row(gui::Ui& ui) {
  // The click happens inside the row's closure, so it is carried out through this local. Show mode
  // itself is left to the caller.
  bool unlock = false;
  ui.row({.width = ui.available_width()}, [&](gui::Ui& row) {
    gui::label(row, with_icon(icon::lock, tr("โหมดแสดง — ปุ่มอันตรายถูกล็อก")), {.color = on_green});
    unlock = gui::button(row, tr("ปลดล็อก"),
                         {.color = palette().text,
                          .fill = palette().raised,
                          .stroke = gui::Stroke{1, palette().line},
                          .tooltip = tr("ปิดโหมดแสดง ปุ่มทั้งหมดใช้ได้ตามปกติ (ปิดได้จากปุ่มกุญแจที่แถบล่างด้วย)")})
                 .clicked();
  });
  return unlock;
}

gui::Scrolled setlist_scroll(gui::Ui& ui, gui::Body body) {
  constexpr float room_below = 90;
  constexpr float least_height = 300;
  // Against the screen: inside a window that fits its content, the height left is only what it has so far.
  const float height = std::max(ui.ctx().screen().height() - room_below, least_height);
  return gui::scroll_area(ui, "setlist-scroll", {.max_height = height}, body);
}

std::string strobe_text(float rate) {
  // Written as a negation so that a rate that is not a number also reads as off.
  if (!(rate >= 0.1f)) return std::string(tr("ปิด", "off"));
  // The rate as it is, to a tenth: the slider moves in halves, and a whole rate shows no decimal.
  const double tenths = std::round(static_cast<double>(rate) * 10) / 10;
  // Tested after rounding, so 3.04 shows as "3 /s" and 2.5 as "2.5 /s".
  if (tenths == std::floor(tenths)) return fmt::format("{} /s", static_cast<long>(tenths));
  return fmt::format("{:.1f} /s", tenths);
}

void light_kind_menu(gui::Ui& ui, lights::FixtureKind& kind, bool& changed) {
  using lights::FixtureKind;
  // The table holds the source texts, and `tr` is applied at drawing time, so the entries follow
  // the current language.
  static constexpr std::pair<FixtureKind, std::string_view> kinds[] = {
      {FixtureKind::rgb3, "ไฟสี 3 ช่อง (แดง เขียว น้ำเงิน)"},
      {FixtureKind::dim_rgb4, "ไฟสี 4 ช่อง (ความสว่าง แดง เขียว น้ำเงิน)"},
      {FixtureKind::rgb7, "ไฟพาร์ 7 ช่อง (สว่าง แดง เขียว น้ำเงิน สโตรบ โปรแกรม ความเร็ว)"},
      {FixtureKind::rgbw4, "ไฟสี 4 ช่อง (แดง เขียว น้ำเงิน ขาว)"},
      {FixtureKind::dimmer1, "ไฟธรรมดา 1 ช่อง (สว่าง/มืด)"},
  };
  for (const auto& [value, text] : kinds) {
    // Clicking the kind already chosen sets `changed` as well.
    if (gui::selectable(ui, tr(text), kind == value).clicked()) {
      kind = value;
      changed = true;
    }
  }
}

}  // namespace zov::player::ui

namespace zov::player::ui::planner {

zov::planner::Job add_job(zov::planner::Store& store, std::string_view day) {
  // The counter holds the last id given out, not the next free one. With the counter at 5 and a
  // job numbered 7, the new job gets 8 and the counter stays at 8. Scanning the jobs avoids a
  // duplicate when the counter has fallen behind.
  std::uint64_t largest = store.next_id;
  for (const auto& job : store.jobs) largest = std::max(largest, job.id);
  store.next_id = largest + 1;
  store.jobs.push_back({.id = store.next_id, .date = std::string(day)});
  // Returned by value, so editing the result does not touch the job in the store.
  return store.jobs.back();
}

bool add_job_button(gui::Ui& ui, zov::planner::Store& store, std::string_view day,
                    std::optional<double>& changed_at, double now) {
  const auto text = fmt::format("{} {}", icon::plus, tr("เพิ่มงาน"));
  if (!gui::button(ui, text, {.tooltip = tr("เพิ่มคิวงานในวันที่เลือก")}).clicked()) return false;
  add_job(store, day);
  changed_at = now;
  return true;
}

}  // namespace zov::player::ui::planner
