/*
 * Draws and edits the amplifier of one guitar or bass rig in an immediate-mode column.
 * `amp_section` copies the rig, leads the copy through the panels from top to bottom, and stores
 * it back only if one of them reports a change. The panels write straight into the copy's optional
 * slots and return whether the user altered something. Their order matters: the picture can put in
 * a head, the power row can empty the rig, and the knob panels dereference slots that
 * `fill_panel_parts` has just filled. `mic_position` and `amp_picture_name` turn stored values
 * back into a table entry and a picture name.
 */
#include "full/gear/amp_section.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "full/gear/gear_pictures.h"
#include "full/gear/insert_menus.h"
#include "full/gear/knobs.h"
#include "full/gear/pedalboard.h"
#include "ui/style/style.h"
#include "zov_gui/widgets.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui::gear {

using synth::InsertKind;
using synth::InsertParams;
namespace slot = player::gear::rig_slot;

// Thai in these tables is data: each text is shown through `tr`.
const std::array<Cabinet, 3> CABINETS = {{
    {"cab_1x12", 1, "ตู้ 1x12: ลำโพงดอกเดียว เสียงกระชับ ย่านกลางเด่น ทุ้มน้อย เหมาะเล่นคลีนและห้องเล็ก"},
    {"cab_2x12", 2, "ตู้ 2x12: สองดอก เสียงกว้างขึ้น ทุ้มขึ้น สมดุล ใช้ได้ทุกแนว"},
    {"cab_4x12", 4, "ตู้ 4x12: สี่ดอก ทุ้มลึกตุบแน่น ย่านกลางบาง แหลมนุ่ม แบบเวทีร็อค"},
}};

// The two numbers of an entry go into the cabinet's `values[1]` and `values[2]`, and
// `mic_position` finds the entry again from them. The index is also part of the picture's name,
// `mic_0` to `mic_4`, so reordering the entries changes which picture goes with which.
const std::array<MicPosition, 5> MIC_POSITIONS = {{
    {"กลางดอก", 8.0f, 6.0f,
     "ไมค์จ่อตรงกลางดอก (โดมกลาง) ชิดผ้า: เสียงแหลม ชัด คม มีหัวเสียงมากที่สุด "
     "เหมาะกับกีตาร์ลีดและเสียงแตกที่ต้องการตัดผ่านวง"},
    {"ขอบโดม", 6.5f, 6.0f, "ไมค์จ่อที่ขอบโดมกลาง: ชัดแต่ไม่แสบ เป็นตำแหน่งยอดนิยม ใช้ได้กับแทบทุกแนว"},
    {"กลางกรวย", 4.8f, 5.5f, "ไมค์จ่อกลางกรวยลำโพง: เสียงกลมขึ้น อุ่นขึ้น แหลมลดลง เหมาะกับเสียงคลีนและริธึม"},
    {"ขอบดอก", 3.2f, 5.0f, "ไมค์จ่อที่ขอบดอกลำโพง: เสียงนุ่ม ทุ้มเด่น แหลมน้อย เหมาะกับแจ๊สหรือเสียงหวานๆ"},
    {"ห่างตู้", 4.0f, 3.0f, "ไมค์ตั้งห่างตู้ประมาณ 30 ซม.: ได้เสียงห้องรวมกับเสียงตู้ เป็นธรรมชาติ ทุ้มน้อยลง เหมือนฟังอยู่ในห้อง"},
}};

namespace {

constexpr gui::Color green = on_green;
constexpr gui::Color dark_picture = gui::Color::rgb(90, 90, 90);
constexpr gui::Color idle_cabinet = gui::Color::rgb(150, 150, 150);

// The part of a picture name that stands for the head. An empty slot and kinds without a case of
// their own share the crunch picture, so there is a picture to ask for before an amplifier is put
// in.
std::string_view head_name(const Rig& rig) {
  if (!rig[slot::head]) return "crunch";
  switch (rig[slot::head]->kind) {
    case InsertKind::amp_clean: return "clean";
    case InsertKind::amp_lead: return "lead";
    default: return "crunch";
  }
}

// Rounds below 2 to 1x12 and below 3 to 2x12; anything else, or no number, is the 4x12.
std::size_t cabinet_index(float size) {
  // A size of 2.4 rounds to 2 and gives index 1; 2.5 rounds to 3 and gives index 2.
  const float rounded = std::round(size);
  if (rounded < 2) return 0;
  if (rounded < 3) return 1;
  return 2;
}

// A model's rig, keeping the user's loop and a tremolo that is there.
void apply_model(Rig& rig, const player::gear::AmpModel& model, bool bass) {
  Rig next = player::gear::rig_from_model(model, bass);
  // Copied even when empty, so a loop effect that comes with the model does not replace the user's
  // choice of none. The tremolo differs: with none in the rig, the model's own stays.
  next[slot::loop] = rig[slot::loop];
  if (rig[slot::tremolo]) next[slot::tremolo] = rig[slot::tremolo];
  rig = next;
}

void set_power(Rig& rig, bool on) {
  // Switches by the bypass flags alone, so the settings survive. The loop, the spring and the
  // tremolo keep their own flags, and missing parts are not created.
  for (const std::size_t part : {slot::head, slot::eq, slot::cabinet}) {
    if (rig[part]) rig[part]->bypass = !on;
  }
}

// The parts that the panels edit, at their stock values where the rig lacks them.
void fill_panel_parts(Rig& rig) {
  // An absent part has no values for the knobs to point at. The spring and the tremolo are added
  // bypassed, so filling them in does not switch on an effect the user did not ask for.
  if (!rig[slot::eq]) rig[slot::eq] = InsertParams{.kind = InsertKind::eq, .values = {0, 0, 700, 0}};
  if (!rig[slot::spring]) {
    rig[slot::spring] = InsertParams{.kind = InsertKind::reverb, .bypass = true, .values = {35, 30, 70, 18}};
  }
  if (!rig[slot::tremolo]) {
    rig[slot::tremolo] =
        InsertParams{.kind = InsertKind::tremolo, .bypass = true, .values = {4.5f, 40, 0, 0}};
  }
}

// Both looks use a stroke of the same width, so a button changes colour but not its outline's
// thickness when it is switched.
gui::Button on_style(bool on, float size) {
  const Palette& colors = palette();
  if (on) {
    return {.font = gui::Font(size),
            .color = on_text(colors),
            .fill = on_tint,
            .stroke = gui::Stroke{1.5f, green}};
  }
  return {.font = gui::Font(size),
          .color = colors.text,
          .fill = colors.raised,
          .stroke = gui::Stroke{1.5f, colors.line}};
}

void section_heading(gui::Ui& ui, std::string_view text, float size = 12) {
  gui::label(ui, text, size, palette().text);
}

bool amp_picture(gui::Ui& ui, const GearPictures& pictures, Rig& rig, InsertFamily family, float w,
                 std::span<const player::gear::AmpModel> models,
                 std::optional<player::gear::ModelMatch> match) {
  const bool bass = family == InsertFamily::bass;
  // The space depends on the width alone, so the panels below stay put when the next model's
  // picture has another shape.
  const gui::Response area = ui.allocate({w, 0.95f * w}, gui::Sense::click);
  const std::string name = amp_picture_name(rig, family);
  const auto found = pictures.find(name);
  const float aspect = found != pictures.end() ? found->second.aspect() : 0.95f;
  gui::Vec2 size{w, w * aspect};
  // `aspect` is height over width. A picture too tall for the space is scaled by its height: at a
  // width of 300 and an aspect of 1.9 it becomes 150 by 285. It is centred across and kept at the
  // top.
  if (size.y > 0.95f * w) size = {0.95f * w / aspect, 0.95f * w};
  const gui::Rect picture = gui::Rect::sized({area.rect.center().x - size.x / 2, area.rect.top()}, size);
  const bool on = rig[slot::head] && !rig[slot::head]->bypass;
  const gui::Painter& painter = ui.painter();
  draw_picture(painter, pictures, name, picture, on ? gui::white : dark_picture);
  if (area.hovered()) painter.outline(picture, 4, {1.5f, green}, gui::StrokeSide::outside);
  if (!rig[slot::head]) {
    const gui::Rect box = gui::Rect::centered(picture.center(), {0.8f * w, 26});
    painter.fill(box, 4, gui::black.with_alpha(190));
    painter.text(box.center(), gui::Anchor::center, tr("คลิกเพื่อใส่แอมป์"), 13, gui::white);
    area.tooltip(
        tr("ใส่แอมป์จำลองให้แทรกนี้ (สำหรับเสียงที่เสียบสายตรง DI ไม่ได้ผ่านแอมป์จริง) · "
           "แอมป์อยู่แยกจากช่องเอฟเฟกต์ 1–4"));
  } else {
    area.tooltip(tr("คลิกเพื่อเปลี่ยนรุ่นแอมป์เป็นรุ่นถัดไป"));
  }
  if (!area.clicked()) return false;
  // Steps to the model after the matching one and wraps at the end; a rig that matches none gets
  // the first. The picture above was painted before this, so the new one appears on the next
  // frame.
  const std::size_t target = match ? (match->index + 1) % models.size() : 0;
  apply_model(rig, models[target], bass);
  return true;
}

bool model_picker(gui::Ui& ui, Rig& rig, bool bass, std::span<const player::gear::AmpModel> models,
                  const player::gear::ModelMatch& match) {
  const auto& model = models[match.index];
  // The choice is held until the row is finished, so the name between the arrows belongs to the
  // same match as both of them.
  std::optional<std::size_t> target;
  ui.row([&](gui::Ui& row) {
    if (gui::button(row, "◀", {.tooltip = tr("รุ่นก่อนหน้า"), .small = true}).clicked()) {
      // The size is added before 1 is taken off because the index is unsigned: with 5 models,
      // index 0 gives 4 % 5, the last one.
      target = (match.index + models.size() - 1) % models.size();
    }
    // The match may be just the closest model; the suffix tells the user that the knobs no longer
    // stand at its own settings.
    const std::string name =
        match.exact ? std::string(tr(model.name)) : fmt::format("{} · {}", tr(model.name), tr("ปรับเอง"));
    gui::label(row, name, 12, palette().text).tooltip(tr(model.description));
    if (gui::button(row, "▶", {.tooltip = tr("รุ่นถัดไป"), .small = true}).clicked()) {
      target = (match.index + 1) % models.size();
    }
  });
  if (!target) return false;
  apply_model(rig, models[*target], bass);
  return true;
}

bool power_row(gui::Ui& ui, Rig& rig) {
  bool changed = false;
  // Needs a head in the rig; `amp_section` checks for one before this call.
  const bool on = !rig[slot::head]->bypass;
  ui.row([&](gui::Ui& row) {
    gui::Button look = on_style(on, 11.5f);
    look.tooltip = tr("เปิด/ปิดแอมป์และตู้ชั่วคราว (ค่าไม่หาย) · ไฟเขียว = เปิดอยู่");
    if (gui::button(row, on ? tr("แอมป์: เปิด") : tr("แอมป์: ปิด"), look).clicked()) {
      set_power(rig, !on);
      changed = true;
    }
    const gui::Button remove{.tooltip = tr("เอาแอมป์ ตู้ลำโพง และเอฟเฟกต์ในแอมป์ออกจากแทรกนี้")};
    if (gui::button(row, tr("เอาออก"), remove).clicked()) {
      // Empties the whole rig, loop included. The caller has to look at the head again before it
      // goes on to the knobs.
      rig = {};
      changed = true;
    }
  });
  return changed;
}

bool front_panel(gui::Ui& ui, const GearPictures& pictures, gui::Id id, Rig& rig, float w) {
  using Kind = knobs::PlateControl::Kind;
  ui.space(4);
  section_heading(ui, tr("ปุ่มหน้าแอมป์"));
  // Both slots must be filled: the head is checked by `amp_section`, the equaliser is added by
  // `fill_panel_parts`. The knobs get pointers to these values and change them in place, so the
  // rig must stay where it is until `plate` returns.
  InsertParams& amp = *rig[slot::head];
  InsertParams& eq = *rig[slot::eq];
  // The switch has no flag of its own. It is read from the equaliser's last value, on above 0.5,
  // and a click writes 3 or 0 there. MIDDLE uses the equaliser too, while the other knobs belong
  // to the head.
  const bool bright = eq.values[3] > 0.5f;
  const std::array controls{
      knobs::PlateControl{.kind = Kind::toggle,
                          .on = bright,
                          .label = "BRIGHT",
                          .hover = tr("สวิตช์ Bright: เพิ่มประกายเสียงแหลม แบบปุ่มบนแอมป์คลีนอเมริกัน · "
                                      "คลิกเพื่อโยกขึ้น (เปิด) / ลง (ปิด)")},
      knobs::PlateControl{Kind::knob, false, "GAIN", &amp.values[0], "",
                          tr("ความแรงของเสียงเข้าแอมป์ ยิ่งมากยิ่งแตก"), 0, 10, 5},
      knobs::PlateControl{Kind::knob, false, "BASS", &amp.values[1], "", tr("เสียงทุ้มของแอมป์"), 0, 10, 5},
      knobs::PlateControl{Kind::knob, false, "MIDDLE", &eq.values[1], " dB",
                          tr("เสียงกลางของแอมป์ แอมป์คลีนอเมริกันมักลดย่านนี้ลง แอมป์ทวีดและบริติชดันขึ้น"), -12, 12, 0},
      knobs::PlateControl{Kind::knob, false, "TREBLE", &amp.values[2], "", tr("เสียงแหลมของแอมป์"), 0, 10, 5},
      knobs::PlateControl{Kind::knob, false, "VOLUME", &amp.values[3], "", tr("ความดังที่ออกจากแอมป์"), 0, 10, 5},
  };
  const knobs::PlateResult result = knobs::plate(ui, pictures, id.with("plate-amp"), w, controls);
  // `clicked` is an optional index into `controls`, and an empty one does not equal 0. BRIGHT must
  // therefore stay first in the array.
  if (result.clicked == 0u) {
    eq.values[3] = bright ? 0.0f : 3.0f;
    return true;
  }
  return result.changed;
}

bool amp_effects(gui::Ui& ui, const GearPictures& pictures, gui::Id id, Rig& rig, float w) {
  using Kind = knobs::PlateControl::Kind;
  ui.space(4);
  section_heading(ui, tr("เอฟเฟกต์ในแอมป์"));
  InsertParams& spring = *rig[slot::spring];
  InsertParams& tremolo = *rig[slot::tremolo];
  // Read once before the plate is drawn, so the lamp and the click on it work from the same state.
  const bool powered = !rig[slot::head]->bypass;
  const std::array controls{
      knobs::PlateControl{.kind = Kind::toggle,
                          .on = !spring.bypass,
                          .label = "REVERB",
                          .hover = tr("เสียงก้องสปริงในตัวแอมป์ แบบแอมป์คลีนยุค 60 · คลิกเพื่อโยกขึ้น (เปิด) / ลง (ปิด)")},
      knobs::PlateControl{Kind::knob, false, "SPRING", &spring.values[3], " %",
                          tr("ปริมาณเสียงก้องสปริง (ได้ยินเมื่อสวิตช์ REVERB โยกขึ้น)"), 0, 100, 18},
      knobs::PlateControl{.kind = Kind::toggle,
                          .on = !tremolo.bypass,
                          .label = "TREMOLO",
                          .hover = tr("เทรโมโลในตัวแอมป์: เสียงสั่นเป็นจังหวะ ดัง-เบา (ในแอมป์รุ่นเก่าเรียกว่า Vibrato) · "
                                      "คลิกเพื่อโยกขึ้น (เปิด) / ลง (ปิด)")},
      knobs::PlateControl{Kind::knob, false, "SPEED", &tremolo.values[0], " Hz",
                          tr("ความเร็วของการสั่น (ได้ยินเมื่อสวิตช์ TREMOLO โยกขึ้น)"), 0.1f, 20, 4.5f},
      knobs::PlateControl{Kind::knob, false, "INTENSITY", &tremolo.values[1], " %", tr("ความแรงของการสั่น"), 0,
                          100, 40},
      knobs::PlateControl{.kind = Kind::jewel,
                          .on = powered,
                          .label = "POWER",
                          .hover = tr("ไฟแอมป์: คลิกเพื่อเปิด/ปิดแอมป์และตู้ชั่วคราว (ค่าไม่หาย) · ไฟแดงติด = แอมป์เปิดอยู่")},
  };
  const knobs::PlateResult result = knobs::plate(ui, pictures, id.with("plate-fx"), w, controls);
  if (!result.clicked) return result.changed;
  // The cases are positions in `controls`: 0 is REVERB, 2 is TREMOLO and 5 is POWER. Adding or
  // moving a control means renumbering them. The two switches flip a bypass flag, so the amounts
  // on the knobs are kept while an effect is off.
  switch (*result.clicked) {
    case 0: spring.bypass = !spring.bypass; break;
    case 2: tremolo.bypass = !tremolo.bypass; break;
    case 5: set_power(rig, !powered); break;
    default: break;
  }
  return true;
}

bool loop_chooser(gui::Ui& ui, gui::Id id, Rig& rig, InsertFamily family) {
  auto& loop = rig[slot::loop];
  // The menu works on a plain byte, in which `no_insert` stands for an empty slot. It writes to
  // `pick`, and comparing that with `held` tells whether the user chose something else.
  const std::uint8_t held = loop ? static_cast<std::uint8_t>(loop->kind) : stripdetail::no_insert;
  std::uint8_t pick = held;
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("ช่องในแอมป์"), 11.5f, palette().text);
    const bool empty = !loop;
    const std::string_view shown =
        empty ? tr(player::gear::empty_pick_label) : player::gear::insert_label(loop->kind);
    gui::Combo combo{.width = 130, .max_height = 320};
    if (empty) combo.color = palette().dim;
    gui::combo_box(row, id.with("loop"), shown, combo, [&](gui::Ui& list) {
      stripdetail::insert_kind_menu_flat(list, pick, family);
    }).tooltip(tr("เอฟเฟกต์เพิ่มที่ต่ออยู่ในแอมป์ (ช่อง Effects Loop) ทำงานหลังภาคขยายเสียงก่อนรีเวิร์บ เช่น ดีเลย์ คอรัส"));
  });
  // Choosing the kind that is already there ends here, so its settings are not reset.
  if (pick == held) return false;
  if (pick == stripdetail::no_insert) {
    loop.reset();
  } else {
    // A new kind starts from what `of` supplies; the values of the effect it replaces are not
    // carried over.
    loop = InsertParams::of(static_cast<InsertKind>(pick));
  }
  return true;
}

bool cabinet_picker(gui::Ui& ui, const GearPictures& pictures, gui::Id id, Rig& rig, float w) {
  bool changed = false;
  const float gap = ui.spacing().x;
  // Three cells and two gaps fill the width: 320 with gaps of 10 gives cells of 100.
  const float width = (w - 2 * gap) / 3;
  auto& cabinet = rig[slot::cabinet];
  ui.row([&](gui::Ui& row) {
    for (std::size_t i = 0; i < CABINETS.size(); ++i) {
      const Cabinet& choice = CABINETS[i];
      const auto found = pictures.find(choice.picture);
      const float aspect = found != pictures.end() ? found->second.aspect() : 1.0f;
      // A picture is at most as tall as it is wide, so a tall one cannot stretch the row. The
      // clickable cell is at least 62 high, even around a flat picture.
      const float height = width * std::min(aspect, 1.0f);
      const gui::Response cell =
          row.interact(row.take({width, std::max(height, 62.0f)}), id.with("cab").with(i), gui::Sense::click);
      const bool selected = cabinet && cabinet_index(cabinet->values[0]) == i;
      if (selected) row.painter().box(cell.rect, 4, green.with_alpha(30), {1.5f, green});
      const gui::Rect picture = gui::Rect::centered(cell.rect.center(), {width, height});
      draw_picture(row.painter(), pictures, choice.picture, picture,
                   selected || cell.hovered() ? gui::white : idle_cabinet);
      cell.tooltip(tr(choice.hover));
      if (!cell.clicked()) continue;
      // A first cabinet starts with the microphone at 6.5 and 6.0, the second entry of
      // `MIC_POSITIONS`. An existing one gets a new size only, so its microphone position is kept.
      if (!cabinet)
        cabinet = InsertParams{.kind = InsertKind::cabinet, .values = {choice.size, 6.5f, 6.0f, 0}};
      cabinet->values[0] = choice.size;
      changed = true;
    }
  });
  return changed;
}

bool mic_row(gui::Ui& ui, const GearPictures& pictures, Rig& rig, float w) {
  // Needs a cabinet in the rig. The match is taken once, so after a click the picture and the lit
  // button follow on the next frame.
  InsertParams& cabinet = *rig[slot::cabinet];
  const MicMatch match = mic_position(cabinet);
  section_heading(ui, tr("ตำแหน่งไมค์จ่อตู้"));
  const std::string name = fmt::format("mic_{}", match.index);
  const auto found = pictures.find(name);
  const float aspect = found != pictures.end() ? found->second.aspect() : 0.5f;
  const gui::Response picture = ui.allocate({w, w * aspect});
  draw_picture(ui.painter(), pictures, name, picture.rect);
  const gui::Color border = palette().light ? gui::black.with_alpha(26) : gui::Color::rgba(40, 40, 40, 40);
  ui.painter().outline(picture.rect, 4, {1, border});
  picture.tooltip(tr(MIC_POSITIONS[match.index].hover));
  bool changed = false;
  ui.scope("mic-chips", [&](gui::Ui& scoped) {
    // One row at full width; at the narrowest, the last chips go on a second.
    scoped.set_spacing({4, 4});
    scoped.row({.wrap = true, .width = w, .spacing = 4}, [&](gui::Ui& row) {
      for (std::size_t i = 0; i < MIC_POSITIONS.size(); ++i) {
        const MicPosition& position = MIC_POSITIONS[i];
        // The picture shows the nearest position even for values in between, but a button lights
        // up only on an exact match.
        gui::Button look = on_style(match.exact && match.index == i, 11);
        look.tooltip = tr(position.hover);
        if (!gui::button(row, tr(position.label), look).clicked()) continue;
        cabinet.values[1] = position.bright;
        cabinet.values[2] = position.thump;
        changed = true;
      }
    });
  });
  return changed;
}

}  // namespace

MicMatch mic_position(const synth::InsertParams& cabinet) {
  MicMatch best;
  float nearest = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < MIC_POSITIONS.size(); ++i) {
    const float db = cabinet.values[1] - MIC_POSITIONS[i].bright;
    const float dt = cabinet.values[2] - MIC_POSITIONS[i].thump;
    // The squared distance is enough to rank the entries. For values 6.0 and 5.8 the second entry
    // is 0.29 away and the third 1.53, so index 1 wins. On a tie the earlier entry stays, because
    // the comparison is strict.
    const float distance = db * db + dt * dt;
    if (distance < nearest) {
      nearest = distance;
      // Exact means within 0.05 on both values, which leaves room for rounding in stored numbers.
      // The 6.0 of the example is 0.5 off, so that match is near but not exact.
      best = {i, std::abs(db) < 0.05f && std::abs(dt) < 0.05f};
    }
  }
  return best;
}

// A bass rig has one picture whatever it holds. A guitar rig without a cabinet gives a name such
// as `amp_clean`; with a lead head and a size of 4 it gives `stack_lead_4x12`.
std::string amp_picture_name(const Rig& rig, InsertFamily family) {
  if (family == InsertFamily::bass) return "amp_bass";
  if (!rig[slot::cabinet]) return fmt::format("amp_{}", head_name(rig));
  constexpr std::array<std::string_view, 3> sizes{"1x12", "2x12", "4x12"};
  return fmt::format("stack_{}_{}", head_name(rig), sizes[cabinet_index(rig[slot::cabinet]->values[0])]);
}

bool amp_section(gui::Ui& ui, gui::Id id, Rig& rig, InsertFamily family) {
  if (family != InsertFamily::guitar && family != InsertFamily::bass) return false;
  const bool bass = family == InsertFamily::bass;
  const auto models = player::gear::amp_models(bass);
  const auto pictures = gear_pictures(ui.ctx());
  // Kept between 240 and 360, so in a narrower space the section still lays itself out for 240.
  const float w = std::clamp(ui.available_width(), 240.0f, 360.0f);
  // Everything is edited on a copy, which the rig takes only when the user changed something.
  Rig work = rig;
  bool changed = false;
  ui.column({.width = w}, [&](gui::Ui& column) {
    const auto match = player::gear::match_model(work, bass);
    section_heading(column, tr("แอมป์จำลอง"), 12.5f);
    // The helpers are called on the right of `|=`, which does not short-circuit. Written with
    // `||`, an earlier change would skip drawing the panels after it for that frame.
    changed |= amp_picture(column, *pictures, work, family, w, models, match);
    if (!work[slot::head]) return;
    // Matched again, because a click on the picture may have swapped the model and left the first
    // match out of date.
    if (const auto now = player::gear::match_model(work, bass))
      changed |= model_picker(column, work, bass, models, *now);
    changed |= power_row(column, work);
    // The power row may just have emptied the rig. This return leaves the lambda only, so the
    // change still reaches the rig below.
    if (!work[slot::head]) return;
    fill_panel_parts(work);
    changed |= front_panel(column, *pictures, id, work, w);
    changed |= amp_effects(column, *pictures, id, work, w);
    changed |= loop_chooser(column, id, work, family);
    if (work[slot::loop]) {
      changed |= pedalboard(column, id.with("loop-panel"), *work[slot::loop], palette().accent, family);
    }
    // A bass rig ends here, with neither a cabinet nor a microphone to choose.
    if (bass) return;
    column.space(4);
    section_heading(column, tr("ตู้ลำโพง"));
    changed |= cabinet_picker(column, *pictures, id, work, w);
    if (work[slot::cabinet]) changed |= mic_row(column, *pictures, work, w);
  });
  // Parts added by `fill_panel_parts` do not count as a change. Simply showing the section leaves
  // the rig as it was, and they are stored along with the first real edit.
  if (changed) rig = work;
  return changed;
}

}  // namespace zov::player::ui::gear
