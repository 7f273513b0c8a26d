/*
 * Draws the editors for a stem's effect slots and its amp rig, and reports upward whether anything
 * was altered. `stem_slots_and_rig` sets the two side by side; the chain half draws one row per
 * slot, then a knob board for each filled slot. The edits land directly in the caller's record,
 * and each level ORs its result into the one above, so the caller gets one flag for the whole
 * frame. The widgets' ids carry the slot index, the stem's layer or both, which keeps repeated
 * controls apart.
 */
#include "full/stemwin/stem_fx_chain.h"

#include "full/gear/amp_section.h"
#include "full/gear/insert_menus.h"
#include "full/gear/pedalboard.h"
#include "ui/kit.h"

namespace zov::player::ui::stemwin {
namespace {

constexpr gui::Color knob_accent = gui::Color::rgb(232, 163, 43);
constexpr gui::Color lit_caption = gui::Color::rgb(46, 213, 115);

}  // namespace

// The test for none has to come first: 255 would otherwise count as out of range and leave the
// slot filled. An unknown kind changes nothing. Picking the present kind returns the slot with its
// knob values, while another kind starts from that kind's own defaults, so the old values are
// dropped.
synth::InsertSlot picked_slot(const synth::InsertSlot& slot, std::uint8_t pick) {
  if (pick == stripdetail::no_insert) return std::nullopt;
  if (pick >= synth::insert_kind_count) return slot;
  const auto kind = static_cast<synth::InsertKind>(pick);
  if (slot && slot->kind == kind) return slot;
  return synth::InsertParams::of(kind);
}

bool stem_fx_slot_row(gui::Ui& ui, std::size_t i, std::uint8_t& selected, StemChain& chain,
                      InsertFamily family) {
  bool changed = false;
  synth::InsertSlot& slot = chain[i];
  ui.row([&](gui::Ui& row) {
    if (chip(row, fmt::format("{}", i + 1), selected == i,
             {.tooltip = tr("เลือกช่องนี้เพื่อปรับค่าด้วยปุ่มหมุนด้านล่าง · ไฟเขียว = ช่องที่กำลังปรับ")})
            .clicked()) {
      selected = static_cast<std::uint8_t>(i);
    }
    // Starts as the slot's present kind, so a menu left alone gives back an equal slot and nothing
    // is reported.
    std::uint8_t pick = slot ? static_cast<std::uint8_t>(slot->kind) : stripdetail::no_insert;
    const std::string_view shown =
        slot ? player::gear::insert_label(slot->kind) : tr(player::gear::empty_pick_label);
    gui::combo_box(row, gui::Id("stem-fx-kind").with(i), shown,
                   {.width = 190, .max_height = 360, .color = slot ? palette().text : palette().dim},
                   [&](gui::Ui& list) { stripdetail::stem_fx_kind_menu(list, pick, family); })
        .tooltip(tr("เลือกเอฟเฟกต์ของช่องนี้ (รายการแสดงเฉพาะเอฟเฟกต์ที่เหมาะกับเครื่องดนตรีของแทรก)"));
    const synth::InsertSlot picked = picked_slot(slot, pick);
    if (picked != slot) {
      slot = picked;
      // A slot given a new kind, or emptied, also becomes the selected one.
      selected = static_cast<std::uint8_t>(i);
      changed = true;
    }
    // Leaves only the row's lambda; a change noted above still reaches the return. A slot filled
    // in this frame gets its switch at once.
    if (!slot) return;
    if (chip(row, slot->bypass ? tr("ปิดอยู่") : tr("ทำงาน"), !slot->bypass,
             {.tooltip = tr("เปิด/ปิดเอฟเฟกต์ช่องนี้ชั่วคราว (ค่าไม่หาย) · ไฟเขียว = ทำงาน")})
            .clicked()) {
      slot->bypass = !slot->bypass;
      changed = true;
    }
  });
  return changed;
}

bool stem_fx_chain(gui::Ui& ui, bool effects_on, StemChain& chain, std::uint8_t& selected,
                   InsertFamily family, std::size_t layer) {
  bool changed = false;
  ui.enabled_if(effects_on, [&](gui::Ui& editor) {
    gui::label(editor, tr("ช่องเอฟเฟกต์ (ทำงานเรียง 1 → 4)"), 12, palette().text);
    // `|=` does not short-circuit, so the rows after a changed one are still drawn in that frame.
    for (std::size_t i = 0; i < chain.size(); ++i)
      changed |= stem_fx_slot_row(editor, i, selected, chain, family);
    // A second pass, so the boards stand below all four rows. Empty slots are skipped but keep
    // their numbers: with only slots 1 and 3 filled, the captions read 1 and 3.
    for (std::size_t i = 0; i < chain.size(); ++i) {
      if (!chain[i]) continue;
      editor.space(6);
      gui::label(editor,
                 fmt::format("{} {} · {}", tr("ช่อง"), i + 1, player::gear::insert_label(chain[i]->kind)), 12,
                 i == selected ? lit_caption : palette().text);
      changed |= gear::pedalboard(editor, gui::Id("stem-fx-knobs").with(layer).with(i), *chain[i],
                                  knob_accent, family);
    }
  });
  return changed;
}

bool stem_fx_rig(gui::Ui& ui, bool effects_on, std::size_t layer, bool& on, player::gear::Rig& rig,
                 InsertFamily family) {
  bool changed = false;
  ui.enabled_if(effects_on, [&](gui::Ui& editor) {
    changed = gear::amp_section(editor, gui::Id("stem-rig").with(layer), rig, family);
  });
  // Only ever sets the switch; an unchanged rig leaves it as it was.
  if (changed) on = true;
  return changed;
}

bool stem_slots_and_rig(gui::Ui& ui, bool effects_on, synth::StemFx& fx, std::uint8_t& selected,
                        InsertFamily family, std::size_t layer, bool wide) {
  bool changed = false;
  ui.row({.align = gui::Align::start}, [&](gui::Ui& row) {
    row.column({.width = 470}, [&](gui::Ui& left) {
      changed |= stem_fx_chain(left, effects_on, fx.chain, selected, family, layer);
    });
    // Without the rig, the row ends here and the chain's result is still returned.
    if (!wide) return;
    gui::separator(row);
    row.column({.width = 330}, [&](gui::Ui& right) {
      changed |= stem_fx_rig(right, effects_on, layer, fx.on, fx.rig, family);
    });
  });
  return changed;
}

}  // namespace zov::player::ui::stemwin
