// The effects of a strip or a bus: a master switch with the count in use, the ready-made chains of guitar,
// bass and drum strips, the five slot rows with their kind drop-downs and a knob panel for each slot that
// holds an effect, and beside them, for a guitar or bass, the amp rig. Every change is written into the
// record at once; the window that owns it compares and sends it.
#pragma once

#include <string_view>

#include "gear/insert_catalogue.h"
#include "zov_gui/ui.h"
#include "zov_synth/params.h"

namespace zov::player::ui {

namespace style {
// The text, translated, in the text colour.
void text_label(gui::Ui& ui, std::string_view text);
}  // namespace style

namespace stripdetail {

using player::gear::InsertFamily;
using FxSlots = synth::InsertSlots<synth::fx_slot_count>;

// A dim heading with a little room above and below; the text is translated.
void section_heading(gui::Ui& ui, std::string_view text);
// An on/off chip, green while on; the texts are translated. True when it was clicked: the caller flips its
// own flag.
bool toggle_chip(gui::Ui& ui, bool on, std::string_view on_text, std::string_view off_text,
                 std::string_view hover);

// How many slots hold an effect that is switched on; the master switch does not count.
std::size_t slots_in_use(const FxSlots& slots);

void insert_section(gui::Ui& ui, synth::StripParams& strip, InsertFamily family);
void fx_switch_row(gui::Ui& ui, synth::StripParams& strip);
// Only for guitar, bass and drums.
void preset_row(gui::Ui& ui, synth::StripParams& strip, InsertFamily family);
// The slots beside the amp rig.
void slots_and_rig(gui::Ui& ui, synth::StripParams& strip, InsertFamily family);

void insert_slots(gui::Ui& ui, FxSlots& slots, InsertFamily family);
void insert_slot_row(gui::Ui& ui, FxSlots& slots, std::size_t index, InsertFamily family);
void insert_knob_panel(gui::Ui& ui, synth::InsertParams& slot, std::size_t index, InsertFamily family);

}  // namespace stripdetail
}  // namespace zov::player::ui
