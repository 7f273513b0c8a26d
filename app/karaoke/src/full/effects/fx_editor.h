// The editor of the master's effect chain: ten slots that work on the whole mix in their order, shown one at
// a time in a window over the dimmed screen. The mixer's master slots open it.
#pragma once

#include <cstddef>
#include <optional>

#include "zov_gui/ui.h"
#include "zov_synth/params.h"

namespace zov::player {
class App;
}

namespace zov::player::ui::effects {

// Opens the editor on `slot` (0 to 9); a slot beyond the chain opens nothing.
void open(App& app, std::size_t slot);
void close(App& app);

// Every frame, from the root layout.
void fx_editor_window(gui::Context& ctx, App& app);
// Before the stage's keys, so that Escape closes the editor before it leaves full screen. True when it did.
bool take_escape(gui::Context& ctx, App& app);

// What the header's buttons asked for in this frame.
struct SlotRequest {
  bool close = false;
  std::optional<std::size_t> slot;
};

// Close, next slot and previous slot, from the right.
void slot_nav_buttons(gui::Ui& ui, std::size_t slot, SlotRequest& request);

// The window's content, 420 points wide. True when its close button was pressed.
bool fx_chain_editor(App& app, gui::Ui& ui, std::size_t slot);
// Fixes the width and runs the editor, whose result it stores in `closed`.
void editor_column(App& app, gui::Ui& ui, std::size_t slot, bool& closed);

// The parts of the content. Each changes `edit`, the frame's copy of the slot, which the editor sends once.
void fx_editor_header(gui::Ui& ui, std::size_t slot, SlotRequest& request);
void fx_kind_row(gui::Ui& ui, std::size_t slot, synth::InsertSlot& edit);
void fx_param_sliders(gui::Ui& ui, synth::InsertParams& edit);
void fx_slot_buttons(gui::Ui& ui, synth::InsertSlot& edit);

}  // namespace zov::player::ui::effects
