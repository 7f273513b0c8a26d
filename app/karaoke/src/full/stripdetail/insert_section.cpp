/*
 * Draws and edits the effects of a strip record in place, top to bottom: master switch, ready-made
 * chains, slot rows, knob panels and, for some families, the amp rig. Each part writes into the
 * same record as it is drawn, so a part further down already shows what one above it changed in
 * this frame. Nothing is sent from here; the caller keeps a copy from before and compares. A slot
 * is an optional effect, so every access to its contents follows a test that it is filled.
 */
#include "full/stripdetail/insert_section.h"

#include <algorithm>
#include <cmath>

#include "full/gear/amp_section.h"
#include "full/gear/insert_menus.h"
#include "full/gear/pedalboard.h"
#include "full/stemwin/stem_fx_chain.h"
#include "full/stripdetail/insert_presets.h"
#include "ui/kit.h"

namespace zov::player::ui {

void style::text_label(gui::Ui& ui, std::string_view text) {
  gui::label(ui, tr(text), {.color = palette().text});
}

namespace stripdetail {
namespace {

using synth::InsertKind;
using synth::InsertParams;

// The colour channels are already multiplied by the alpha of 92, so none of them may exceed it.
constexpr gui::Color chip_on_fill = gui::Color::premultiplied(17, 77, 41, 92);
constexpr float slots_width = 470;
constexpr float rig_width = 330;
constexpr float kind_width = 190;
constexpr float chip_width = 64;

gui::Color kind_color(InsertKind kind) {
  return to_color(player::gear::insert_tint(kind));
}

// The kind's colour, a little darker and not quite opaque.
gui::Color panel_outline(InsertKind kind) {
  const gui::Color tint = kind_color(kind);
  // Scales a channel to four fifths, 200 to 160 for example; the alpha of 204 is the same share of
  // 255.
  const auto scaled = [](std::uint8_t channel) { return static_cast<int>(std::lround(channel * 0.8f)); };
  return gui::Color::rgba(scaled(tint.r), scaled(tint.g), scaled(tint.b), 204);
}

// As wide as a chip and one gap, on the grid of the layer's coordinates.
float chip_gap(const gui::Ui& ui) {
  // Rounds to steps of 1/32: with a spacing of 8.01 the sum 72.01 becomes 72.
  return std::round((chip_width + ui.spacing().x) * 32) / 32;
}

}  // namespace

void section_heading(gui::Ui& ui, std::string_view text) {
  ui.space(6);
  gui::label(ui, tr(text), 13, palette().dim);
  ui.space(2);
}

bool toggle_chip(gui::Ui& ui, bool on, std::string_view on_text, std::string_view off_text,
                 std::string_view hover) {
  const Palette& colors = palette();
  // The text on a lit chip follows the theme: dark green on a light palette, pale green on a dark
  // one.
  const gui::Color text =
      on ? (colors.light ? gui::Color::rgb(5, 107, 47) : gui::Color::rgb(210, 255, 228)) : colors.text;
  return gui::button(ui, tr(on ? on_text : off_text),
                     {.font = 12,
                      .color = text,
                      .fill = on ? chip_on_fill : colors.raised,
                      .stroke = gui::Stroke{1.5f, on ? on_green : colors.line},
                      .min_size = {chip_width, 20},
                      .tooltip = tr(hover)})
      .clicked();
}

// Three filled slots of which one is bypassed give 2.
std::size_t slots_in_use(const FxSlots& slots) {
  return static_cast<std::size_t>(
      std::ranges::count_if(slots, [](const synth::InsertSlot& slot) { return slot && !slot->bypass; }));
}

void fx_switch_row(gui::Ui& ui, synth::StripParams& strip) {
  ui.row([&](gui::Ui& row) {
    if (toggle_chip(row, !strip.fx_bypass, "เอฟเฟกต์ เปิด", "เอฟเฟกต์ ปิด",
                    "เปิด / ปิดเอฟเฟกต์ทั้ง 5 ช่องของแชนเนลนี้ (ค่าที่ตั้งไว้ไม่หาย)")) {
      // Flips the master flag only; each slot keeps its own bypass, so switching back on restores
      // the same mix of active and bypassed slots.
      strip.fx_bypass = !strip.fx_bypass;
    }
    const std::size_t used = slots_in_use(strip.fx);
    gui::label(row, trf("ใช้อยู่ {}/{}", used, synth::fx_slot_count), 11,
               used > 0 ? palette().accent : palette().dim);
  });
}

void preset_row(gui::Ui& ui, synth::StripParams& strip, InsertFamily family) {
  const auto presets = insert_presets(family);
  // Families without chains get no row at all, not even the label.
  if (presets.empty()) return;
  ui.wrapping_row([&](gui::Ui& row) {
    gui::label(row, tr("เสียงสำเร็จรูป:"), 12, palette().dim)
        .tooltip(tr("กดปุ่มข้าง ๆ เพื่อตั้งเอฟเฟกต์ของช่องนี้ให้ทันที (แทนที่ของเดิม) แล้วปรับแต่งต่อได้"));
    for (const InsertPreset& preset : presets) {
      if (gui::button(row, tr(preset.name),
                      {.color = palette().text,
                       .fill = palette().raised,
                       .stroke = gui::Stroke{1.5f, palette().accent},
                       .tooltip = tr(preset.hover)})
              .clicked()) {
        apply_insert_preset(strip, preset);
      }
    }
  });
}

// Edits one slot through a reference into the array. The slot can become filled or empty halfway
// through the row, so it is tested again after the drop-down.
void insert_slot_row(gui::Ui& ui, FxSlots& slots, std::size_t index, InsertFamily family) {
  synth::InsertSlot& slot = slots[index];
  const Palette& colors = palette();
  ui.row([&](gui::Ui& row) {
    const gui::Rect stripe = row.take({5, 22});
    row.painter().fill(stripe, 2, slot ? kind_color(slot->kind) : colors.dim.faded(0.5f));
    gui::label(row, fmt::format("{}", index + 1), {.color = colors.dim});

    if (!slot) {
      // An empty slot has no chip, and this blank keeps its drop-down in line with the others. The
      // row adds a gap after it, so one spacing is taken off: with a spacing of 8, 72 less 8
      // leaves the chip's 64.
      row.take({chip_gap(row) - row.spacing().x, 1});
    } else if (toggle_chip(row, !slot->bypass, "เปิด", "ปิด", "เปิด / ปิดช่องเอฟเฟกต์นี้ (ค่าที่ตั้งไว้ไม่หาย)")) {
      slot->bypass = !slot->bypass;
    }

    // The menu works on a plain number, with `no_insert` standing for an empty slot. Comparing it
    // with `before` means that picking the kind already there changes nothing and keeps its knob
    // values.
    std::uint8_t pick = slot ? static_cast<std::uint8_t>(slot->kind) : no_insert;
    const std::uint8_t before = pick;
    const std::string_view shown =
        slot ? player::gear::insert_label(slot->kind) : tr(player::gear::empty_pick_label);
    // The index in the id keeps the drop-downs of the slots apart.
    gui::combo_box(
        row, gui::Id("strip-fx-kind").with(index), shown,
        {.width = kind_width, .max_height = 420, .color = slot ? kind_color(slot->kind) : colors.dim},
        [&](gui::Ui& list) { insert_kind_menu(list, pick, family); })
        .tooltip(tr("เลือกเอฟเฟกต์ใส่ในช่องนี้ (ทำงานเรียงจากช่อง 1 → 5) · เลือก \"ว่าง\" เพื่อไม่ใช้"));
    if (pick != before) {
      slot = stemwin::picked_slot(slot, pick);
      // The pick emptied the slot, so there is nothing left to remove.
      if (!slot) return;
    }
    if (slot && gui::button(row, icon::close, {.tooltip = tr("เอาออก"), .small = true}).clicked())
      slot.reset();
  });
}

void insert_knob_panel(gui::Ui& ui, InsertParams& slot, std::size_t index, InsertFamily family) {
  const gui::Color tint = kind_color(slot.kind);
  // The knobs turn a copy, written back once after the panel is drawn; the tint and outline come
  // from the kind stored at the start.
  InsertParams edited = slot;
  ui.frame({.padding = 8,
            .fill = mix_color(palette().ink, tint, 0.14f),
            .stroke = {1.5f, panel_outline(slot.kind)},
            .radius = 4,
            .fill_width = true},
           [&](gui::Ui& panel) {
             gui::label(panel, tr(player::gear::insert_hint(edited.kind)), 11.5f, palette().dim);
             panel.space(4);
             gear::pedalboard(panel, gui::Id("strip-fx-knobs").with(index), edited, tint, family);
             panel.space(4);
             if (gui::button(panel, trf("{}  ค่าเริ่มต้น", icon::undo),
                             {.tooltip = tr("คืนค่าของเอฟเฟกต์นี้กลับเป็นค่าเริ่มต้น")})
                     .clicked()) {
               // Only the knob values return to the defaults of this kind; the kind and the bypass
               // stay.
               edited.values = InsertParams::of(edited.kind).values;
             }
           });
  slot = edited;
}

// Two passes keep the slot rows together, with the panels below them. The ids come from the slot
// index, so emptying slot 1 does not change the identity of the panel of slot 3.
void insert_slots(gui::Ui& ui, FxSlots& slots, InsertFamily family) {
  for (std::size_t index = 0; index < slots.size(); ++index)
    ui.scope(gui::Id("slot-row").with(index),
             [&](gui::Ui& row) { insert_slot_row(row, slots, index, family); });
  for (std::size_t index = 0; index < slots.size(); ++index) {
    // Tested after all rows have run: a slot emptied in this frame gets no panel, and one just
    // filled gets its panel at once.
    if (!slots[index]) continue;
    ui.scope(gui::Id("knob-panel").with(index),
             [&](gui::Ui& panel) { insert_knob_panel(panel, *slots[index], index, family); });
  }
}

// Both columns have a fixed width, and each edits its own part of the strip: the slots on the
// left, the rig on the right.
void slots_and_rig(gui::Ui& ui, synth::StripParams& strip, InsertFamily family) {
  ui.row({.align = gui::Align::start}, [&](gui::Ui& row) {
    row.column({.width = slots_width}, [&](gui::Ui& left) { insert_slots(left, strip.fx, family); });
    row.column({.width = rig_width},
               [&](gui::Ui& right) { gear::amp_section(right, "strip-rig", strip.rig, family); });
  });
}

void insert_section(gui::Ui& ui, synth::StripParams& strip, InsertFamily family) {
  section_heading(ui, "เอฟเฟกต์ของช่องนี้ (ทำงานเรียงจากช่อง 1 → 5)");
  fx_switch_row(ui, strip);
  preset_row(ui, strip, family);
  // Drums have ready-made chains but no rig, so they take the plain list, as does a family of
  // none.
  if (family == InsertFamily::guitar || family == InsertFamily::bass) {
    slots_and_rig(ui, strip, family);
  } else {
    insert_slots(ui, strip.fx, family);
  }
}

}  // namespace stripdetail
}  // namespace zov::player::ui
