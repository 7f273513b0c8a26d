/*
 * Binds three knobs by pointer to the caller's floats and hands them to the shared plate, which
 * draws them and writes a drag straight into those floats. The return value only tells the caller
 * that there is something to apply.
 */
#include "full/gear/drum_tune.h"

#include <array>

#include "full/gear/knobs.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui::stripdetail {

bool drum_tune_knob(gui::Ui& ui, gui::Id id, float width, float& tune, float& decay, float& punch) {
  using Kind = knobs::PlateControl::Kind;
  const std::string_view tune_help =
      tr("จูนหนังกลอง: ขวา = หนังตึง เสียงสูง · ซ้าย = หนังหย่อน เสียงทุ้ม (100 เซ็นต์ = 1 เสียงเปียโน)");
  const std::string_view decay_help = tr("ความก้อง: หมุนซ้าย = เสียงห้วนสั้น · หมุนสุดขวา = ตามเสียงกลองเดิม");
  const std::string_view punch_help =
      tr("ความหนักแน่นตอนตี: เพิ่มหัวเสียงให้ตีแล้วหนักขึ้น (ใช้เอฟเฟกต์ Drum Punch ของช่องนี้) · 0 = ปิด");
  const std::array controls{
      knobs::PlateControl{Kind::knob, false, "TUNE", &tune, " ct", tune_help, -600, 600, 0},
      knobs::PlateControl{Kind::knob, false, "DECAY", &decay, " ms", decay_help, 40, 1500, 1500},
      knobs::PlateControl{Kind::knob, false, "PUNCH", &punch, " dB", punch_help, 0, 12, 0},
  };
  // The shared pointer from `gear_pictures` is a temporary that lives until `plate` returns, so
  // the map stays alive while it is drawn from. `clicked` is not read, since no toggle or jewel
  // stands here.
  return knobs::plate(ui, *gear::gear_pictures(ui.ctx()), id, width, controls).changed;
}

}  // namespace zov::player::ui::stripdetail
