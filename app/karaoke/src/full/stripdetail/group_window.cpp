/*
 * Shows one group bus in a window and edits it by comparison. Each frame the body copies the
 * stored bus, lets the rows change the copy, and sends it at the end if it differs and the change
 * is allowed. The window's state is an optional bus index in the mixer window: empty means closed,
 * and the close button empties it in the middle of a frame.
 */
#include "full/stripdetail/group_window.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "full/mixer/group_level_row.h"
#include "full/stripdetail/detail_rows.h"
#include "full/stripdetail/insert_section.h"
#include "mix/mixer_window.h"
#include "mix/silencing.h"
#include "mix/strip_list.h"
#include "synth/mixer.h"
#include "ui/kit.h"

namespace zov::player::ui::stripdetail {

// The effects section takes a strip, so the bus lends its slots and switch to a temporary one.
// Only those two fields are copied back; anything else set on the carrier is dropped. Family none
// leaves out the ready-made chains and the amp rig.
void edit_group_inserts(gui::Ui& ui, synth::GroupParams& group) {
  synth::StripParams carrier;
  carrier.fx = group.fx;
  carrier.fx_bypass = group.fx_bypass;
  insert_section(ui, carrier, InsertFamily::none);
  group.fx = carrier.fx;
  group.fx_bypass = carrier.fx_bypass;
}

void show_group_window(gui::Context& ctx, App& app) {
  // Copied out, so the index used below stays valid when the close button empties the field during
  // this frame.
  const std::optional<std::size_t> group = app.mixer_window.group_detail_window;
  if (!group) return;
  // An index past the last bus closes the window before `groups` is indexed with it.
  if (*group >= mixer_group_count) {
    app.mixer_window.group_detail_window.reset();
    return;
  }
  gui::window(ctx, "group-detail-window",
              {.frame = window_frame(), .default_pos = gui::Vec2{160, 120}, .default_size = {340, 420}},
              [&](gui::Ui& ui) { group_window_content(ui, app, *group); });
}

void group_window_content(gui::Ui& ui, App& app, std::size_t group) {
  const float height = scroll_height(ui.ctx(), 144);
  gui::scroll_area(ui, "group-detail-scroll", {.max_height = height}, [&](gui::Ui& inner) {
    inner.frame({.padding = 14}, [&](gui::Ui& body) {
      body.set_min_width(500);
      group_body(body, app, group);
    });
  });
}

void group_body(gui::Ui& ui, App& app, std::size_t group) {
  const synth::GroupParams before = app.synth.mixer.groups[group];
  synth::GroupParams edited = before;

  group_header(ui, app, group);
  // Closed by the header just now: the rest is not drawn and nothing is sent.
  if (!app.mixer_window.group_detail_window) return;
  ui.space(4);
  gui::label(ui, tr(group_description(group)), 12, palette().dim);
  ui.space(8);
  section_heading(ui, "ปรับเสียง");
  ui.scope(gui::Id("group-detail-sound"), [&](gui::Ui& scoped) {
    scoped.grid({.spacing = gui::Vec2{16, 10}},
                [&](gui::Ui& grid) { group_level_row(grid, edited.gain_db); });
  });
  group_mute_row(ui, edited);
  ui.space(6);
  group_eq_row(ui, app, group, edited);
  edit_group_inserts(ui, edited);
  ui.space(8);
  gui::separator(ui);
  ui.space(4);
  if (gui::button(ui, fmt::format("{}  {}", icon::rotate_ccw, tr("รีเซ็ตบัสนี้")),
                  {.tooltip = tr("คืนความดัง การปิดเสียง และเอฟเฟกต์ของบัสนี้เป็นค่าเริ่มต้น"),
                   .enabled = !(edited == synth::GroupParams{})})
          .clicked()) {
    // Comes after the other rows, so a reset replaces whatever they changed in the same frame.
    edited = synth::GroupParams{};
  }
  // When `may_change` refuses, the copy is simply dropped and the next frame starts again from the
  // stored bus.
  if (!(edited == before) && may_change(app, before, edited)) set_group(app.synth, group, edited);
}

void group_header(gui::Ui& ui, App& app, std::size_t group) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("บัสกรุ๊ป"), 16, palette().text);
    gui::label(row, tr(group_name(group)), 13, palette().dim);
    row.row_from_right([&](gui::Ui& right) {
      if (close_button(right, tr("ปิด")).clicked()) app.mixer_window.group_detail_window.reset();
    });
  });
}

void group_mute_row(gui::Ui& ui, synth::GroupParams& edited) {
  if (toggle_chip(ui, !edited.mute, "เสียง เปิด", "เสียง ปิด", "ปิดเสียงทั้งบัสนี้ชั่วคราว (ค่าที่ตั้งไว้ไม่หาย)"))
    edited.mute = !edited.mute;
}

void group_eq_row(gui::Ui& ui, App& app, std::size_t group, synth::GroupParams& edited) {
  if (eq_switch_row(ui, edited.eq, "เปิด / ปิดอีควอไลเซอร์ของบัสนี้ (ค่าที่ตั้งไว้ไม่หาย)",
                    "เปิดหน้าต่างกราฟอีควอไลเซอร์ของบัสนี้")) {
    app.mixer_window.group_eq_window = group;
  }
}

}  // namespace zov::player::ui::stripdetail
