/*
 * Runs the effects window of one stem, from finding the stem to sending its edited strip to the
 * synth. `stem_fx_window` looks up the open stem's position, copies its strip and lets the panel
 * edit that copy. The panel puts the voicing row first, then the note for the role, the slots and
 * rig, and the reset button. The role decides the note, the ready-made voicing and the family of
 * effects on offer. Which stem is open and which slot is selected are kept in the gui context
 * between frames.
 */
#include "full/stemwin/stem_fx_panel.h"

#include <algorithm>

#include "app/app.h"
#include "full/gear/instrument_tile.h"
#include "full/stemwin/stemwin_ids.h"
#include "gear/voicing.h"
#include "mix/mix_memory.h"
#include "mix/strip_list.h"
#include "stems/stems.h"
#include "ui/kit.h"

namespace zov::player::ui::stemwin {
namespace {

// Thai in this table is shown through `tr` where it is drawn.
constexpr std::string_view tom_note =
    "เกต (ทอมรั่วเยอะ) → ตัดต่ำ → คอมเพรสเซอร์ 3:1 → Drum Punch · EQ: เนื้อ 100 Hz ตัดกล่อง 400 Hz เพิ่มหัว 4 kHz · "
    "ก้องเล็กน้อย";

// The ready-made voicing of the stem's role, and the switch of all its effects.
bool voicing_row(gui::Ui& ui, std::size_t role, StemStripParams& strip) {
  bool changed = false;
  ui.row([&](gui::Ui& row) {
    const bool on = strip.fx.on;
    if (chip(row, on ? tr("เอฟเฟกต์: เปิด") : tr("เอฟเฟกต์: ปิด"), on,
             {.tooltip = tr("เปิด/ปิดเอฟเฟกต์ทั้งหมดของแทรกนี้ (ค่าที่ตั้งไว้ไม่หาย) · ไฟเขียว = เปิดอยู่")})
            .clicked()) {
      strip.fx.on = !on;
      changed = true;
    }
    if (gui::button(row, tr("ใส่เอฟเฟกต์ประจำช่อง"),
                    {.tooltip = tr("ใส่ชุดเอฟเฟกต์และ EQ ที่เหมาะกับเครื่องดนตรีของแทรกนี้ สำหรับเสียงที่อัดมาเปล่าๆ "
                                   "(อัดสด / DI) แทนค่าเดิมของแทรกนี้ · ปรับต่อเองได้ทุกค่า")})
            .clicked()) {
      // The preset replaces the effects and the EQ whole, with nothing merged from the old values;
      // the strip's other fields stay.
      const player::gear::AmpPreset preset = player::gear::amp_preset(role);
      strip.fx = preset.fx;
      strip.eq = preset.eq;
      changed = true;
    }
  });
  return changed;
}

}  // namespace

// Indexed by role, so the order of the entries matters. Roles 2 and 3 share the tom text. An entry
// left out at the end would become an empty view, which the panel does not draw.
const std::array<std::string_view, 16> STEM_CHAIN_NOTES = {
    "เกต (ตัดเสียงรั่ว) → ตัดย่านต่ำมาก/แหลมจัด → คอมเพรสเซอร์ attack ช้า (ให้หัวกระเดื่องผ่าน) → Drum Punch · "
    "EQ: เพิ่ม 60 Hz ตัดอู้ 350 Hz เพิ่มเสียงหัวไม้ 4 kHz · ไม่ใส่ก้อง",
    "เกต → ตัดต่ำกว่า 90 Hz → คอมเพรสเซอร์ 4:1 attack 15 ms → Drum Punch · EQ: เนื้อ 200 Hz ตัดก้องโปร่ง 900 Hz "
    "เพิ่มสาย 5 kHz · ก้องเล็กน้อย",
    tom_note,
    tom_note,
    "ตัดต่ำกว่า 250 Hz (กันกระเดื่อง/สแนร์รั่ว) → คอมเพรสเซอร์เบาๆ · EQ: ลด 3 kHz ที่แสบ เพิ่มประกาย 10 kHz เล็กน้อย",
    "ตัดต่ำกว่า 120 Hz → คอมเพรสเซอร์ 3:1 ให้ภาพกลองแน่น → ขยายเวทีกว้าง · EQ: ลดอู้ 400 Hz ลดแสบ 3 kHz "
    "เพิ่มอากาศ 10 kHz",
    "ตัดต่ำกว่า 35 Hz/แหลมเกิน 8 kHz → คอมเพรสเซอร์ 4:1 ให้เสมอ → แอมป์เบส (เบส DI) → เทปอุ่นๆ · EQ: เพิ่ม 80 Hz "
    "ตัดอู้ 250 Hz เพิ่มเสียงสาย 900 Hz · ไม่ใส่ก้อง",
    "เสียง DI → แอมป์กีตาร์ → ตู้ลำโพง → ตัดต่ำ 100 Hz/แหลม 9 kHz → ดีเลย์สั้นๆ · EQ: ลดอู้ 400 Hz เพิ่มความชัด "
    "2.5 kHz · ก้องเล็กน้อย",
    "ตัดต่ำกว่า 90 Hz → คอมเพรสเซอร์ 3:1 → Exciter ให้สายใส → ขยายเวที · EQ: ลดบวม 250 Hz ลดเสียงปิ๊กอัพแป้น 1 kHz "
    "เพิ่มอากาศ 10 kHz",
    "ตัดต่ำกว่า 60 Hz → คอมเพรสเซอร์ 2.5:1 → ขยายเวที · EQ: ลดอู้ 300 Hz เพิ่มใส 8 kHz เล็กน้อย",
    "ตัดต่ำกว่า 120 Hz → คอมเพรสเซอร์เบา 2:1 → ขยายเวทีกว้าง · EQ: ลดอู้ 300 Hz ลดเสียงเสียดสี 4 kHz เพิ่มอากาศ "
    "10 kHz · ก้องมาก",
    "ตัดต่ำกว่า 100 Hz → คอมเพรสเซอร์ 3:1 → เทปอุ่นๆ ลดความแหลมแข็ง · EQ: ลดอู้ 400 Hz เพิ่มความชัด 2.5 kHz · "
    "ก้องปานกลาง",
    "ตัดต่ำกว่า 150 Hz → คอมเพรสเซอร์ 3:1 → ขยายเวที · EQ: เพิ่มความชัด 5 kHz · ก้องเล็กน้อย",
    "ตัดต่ำกว่า 40 Hz → คอมเพรสเซอร์เบาๆ · ปรับตามเสียงที่อยู่ในแทรก",
    "ตัดต่ำกว่า 90 Hz → คอมเพรสเซอร์ 2 ชั้น (ชั้นแรกเกลี่ยเสียง ชั้นสองจับพีค) → ดีเอสเซอร์ลดเสียง ซ/ส → ดีเลย์สั้น · "
    "EQ: ลดอู้ 250 Hz เพิ่มความชัด 3 kHz เพิ่มอากาศ 10 kHz · ก้องปานกลาง",
    "ตัดต่ำกว่า 150 Hz → คอมเพรสเซอร์แรงกว่าร้องนำ → ดีเอสเซอร์ → ขยายเวทีกว้าง · EQ: ลดย่านต่ำ เพิ่มอากาศ · "
    "เบากว่าและก้องกว่าร้องนำ",
};

// The bounds check lets a caller pass any role: 15 gives the last note, 16 an empty view.
std::string_view stem_chain_note(std::size_t role) {
  return role < STEM_CHAIN_NOTES.size() ? STEM_CHAIN_NOTES[role] : std::string_view{};
}

// The numbers are positions in the role order that `STEM_CHAIN_NOTES` follows too, so a change to
// that order must be made in both. Roles 0 to 5 and 12 get drums, 6 bass, 7 and 8 guitar; the
// rest, and numbers past the last role, get none.
InsertFamily stem_fx_family(std::size_t role) {
  if (role <= 5 || role == 12) return InsertFamily::drums;
  if (role == 6) return InsertFamily::bass;
  if (role == 7 || role == 8) return InsertFamily::guitar;
  return InsertFamily::none;
}

bool stem_fx_panel(gui::Ui& ui, const StemFxPanel& panel, StemStripParams& strip, std::uint8_t& selected) {
  bool changed = false;
  ui.set_min_width(panel.width);
  style::icon_button(ui, panel.icon, fmt::format("{} · {}", tr("เอฟเฟกต์"), panel.name), panel.subtitle);
  ui.space(4);
  changed |= voicing_row(ui, panel.role, strip);
  if (const std::string_view note = stem_chain_note(panel.role); !note.empty()) {
    gui::label(ui, tr(note), {.font = 11, .color = palette().dim, .overflow = gui::Overflow::wrap});
  }
  ui.space(6);
  // Read after the voicing row, so a click on the switch there enables or greys the slots in the
  // same frame.
  const bool effects_on = strip.fx.on;
  changed |= stem_slots_and_rig(ui, effects_on, strip.fx, selected, stem_fx_family(panel.role), panel.layer,
                                panel.wide);
  ui.space(6);
  if (gui::button(ui, tr("ค่าเริ่มต้น (ไม่ใส่เอฟเฟกต์)"), {.tooltip = tr("ปิดเอฟเฟกต์ทั้งหมดของแทรกนี้และล้างช่องเอฟเฟกต์")})
          .clicked()) {
    // `comp` is carried over the reset, which would otherwise put it back to its default. The EQ
    // is not touched, so one set by a voicing remains.
    const bool comp = strip.fx.comp;
    strip.fx = {};
    strip.fx.comp = comp;
    changed = true;
  }
  return changed;
}

bool stem_fx_window_body(gui::Ui& ui, const StemFxPanel& panel, StemStripParams& strip,
                         std::uint8_t& selected) {
  bool changed = false;
  ui.scope("stem-fx-body", [&](gui::Ui& child) { changed = stem_fx_panel(child, panel, strip, selected); });
  return changed;
}

void stem_fx_window(gui::Context& ctx, App& app) {
  const std::optional<std::size_t> id = kept::stem_fx_open.get(ctx);
  if (!id) return;
  SynthControl& synth = app.synth;
  const auto& roles = app.stems.roles;
  // The kept id is a value in `roles`, while the synth's arrays go by position. With roles {0, 6,
  // 7} and id 7, `n` is 2: strip 2 is edited, but the id 7 still picks the role and labels.
  const auto found = std::ranges::find(roles, std::optional(*id));
  const auto n = static_cast<std::size_t>(found - roles.begin());
  // Forgetting the id closes the window for good: it does not return by itself when the mix is
  // unlocked or the stem comes back. The check on `n` covers a role whose stem has no level in the
  // synth.
  if (is_mix_locked(app) || found == roles.end() || n >= synth.stems.levels.size()) {
    kept::stem_fx_open.remove(ctx);
    return;
  }
  // The strips are a fixed-size array, so a stem past its end shows a default strip instead of
  // reading beyond it.
  const StemStripParams before = n < stem_strip_count ? synth.stems.strips[n] : StemStripParams{};
  StemStripParams strip = before;
  // The chain has four slots, so a larger kept index, say 9, falls back to the last, 3.
  std::uint8_t selected = std::min<std::uint8_t>(kept::stem_fx_sel.get(ctx), 3);

  const std::size_t role = stem_role(app, *id);
  // Compares by the order of the enumerators: the families declared ahead of `drums` get the rig.
  // Moving or adding one there changes which stems have it.
  const bool wide = stem_fx_family(role) < InsertFamily::drums;
  const StemStripLabels labels = stem_strip_labels(app, *id);
  const gui::Rect screen = ctx.screen();
  // The wide size holds the columns of 470 and 330 points with 30 to spare for what stands between
  // them.
  const float w = wide ? 830 : 480;
  const std::string title = fmt::format("FX · {}", labels.name);
  bool open = true;
  bool changed = false;
  // Centred, but at least 10 points from the left: on a screen 1920 wide that starts at 0, the
  // wide panel begins at 960 - 415 = 545, and on one 800 wide at 10 instead of -15. The height is
  // 72% of the screen's within 320 to 760, so a screen 720 high gives 518.
  gui::window(ctx, "stem-fx-window",
              {.title = title,
               .open = &open,
               .default_pos = gui::Vec2{std::max(screen.center().x - w / 2, 10.0f), screen.top() + 90},
               .default_size = {w + 24, std::clamp(0.72f * screen.height(), 320.0f, 760.0f)},
               .max_size = {gui::infinity, 0.92f * screen.height()},
               .scroll = true,
               .fill_height = true},
              [&](gui::Ui& ui) {
                changed = stem_fx_window_body(ui,
                                              {.width = w,
                                               .icon = labels.icon,
                                               .name = labels.name,
                                               .subtitle = labels.label,
                                               .role = role,
                                               .layer = *id,
                                               .wide = wide},
                                              strip, selected);
              });
  // Kept in every frame, since selecting a slot does not count as a change to the strip.
  kept::stem_fx_sel.set(ctx, selected);
  // Only what the user changed is sent: a stored value that is no number would otherwise go out every frame.
  if (changed && !(strip == before)) set_stem_fx(synth, n, strip);
  // Comes after the send, so an edit made in the frame that closes the window is not lost.
  if (!open) kept::stem_fx_open.remove(ctx);
}

}  // namespace zov::player::ui::stemwin
