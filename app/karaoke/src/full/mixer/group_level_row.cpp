/*
 * Lays out one row whose slider and reset button both edit the caller's gain_db in place, and
 * reports either edit through one returned flag.
 */
#include "full/mixer/group_level_row.h"

#include "ui/kit.h"

namespace zov::player::ui::stripdetail {

bool group_level_row(gui::Ui& ui, float& gain_db) {
  bool changed = false;
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("ความดังรวม"), {.color = palette().text});
    changed =
        gui::slider(row, gain_db, -60, 12,
                    {.step = 0.1,
                     .format =
                         [](double db) {
                           // The bottom of the range reads as minus infinity: -60 shows the sign,
                           // while -59.9 shows "-59.9 dB".
                           return db <= -60 ? std::string("\u2212\u221E") : fmt::format("{:+.1f} dB", db);
                         },
                     .width = 240})
            .tooltip(tr("ความดังของทั้งกลุ่ม ปรับทีเดียวทุกช่องในบัสนี้"))
            .changed();
    if (gui::button(row, icon::undo, {.tooltip = tr("กลับเป็น 0 dB"), .enabled = gain_db != 0, .small = true})
            .clicked()) {
      gain_db = 0;
      changed = true;
    }
  });
  return changed;
}

}  // namespace zov::player::ui::stripdetail
