/*
 * Draws two controls over a stem's effects and reports whether the caller has something new to
 * store; the records are changed in place.
 */
#include "full/stripdetail/stem_switches.h"

#include "full/stripdetail/insert_section.h"
#include "gear/voicing.h"
#include "ui/kit.h"

namespace zov::player::ui::stripdetail {

bool insert_fx_switches(gui::Ui& ui, synth::StemFx& fx, synth::EqCurve& eq, std::size_t role) {
  bool changed = false;
  ui.row([&](gui::Ui& row) {
    if (toggle_chip(row, fx.on, "เอฟเฟกต์: เปิด", "เอฟเฟกต์: ปิด",
                    "เปิด/ปิดเอฟเฟกต์ทั้งหมดของแทรกนี้ (ค่าที่ตั้งไว้ไม่หาย) · ไฟเขียว = เปิดอยู่")) {
      fx.on = !fx.on;
      changed = true;
    }
    if (gui::button(row, tr("ใส่เอฟเฟกต์ประจำช่อง"),
                    {.tooltip = tr("ใส่ชุดเอฟเฟกต์และ EQ ที่เหมาะกับเครื่องดนตรีของแทรกนี้ สำหรับเสียงที่อัดมาเปล่าๆ "
                                   "(อัดสด / DI) แทนค่าเดิมของแทรกนี้ · ปรับต่อเองได้ทุกค่า")})
            .clicked()) {
      const player::gear::AmpPreset preset = player::gear::amp_preset(role);
      // Replaces the whole record, including the on/off flag that the chip shows. The click counts
      // as a change even when the stem already had this sound.
      fx = preset.fx;
      eq = preset.eq;
      changed = true;
    }
  });
  return changed;
}

}  // namespace zov::player::ui::stripdetail
