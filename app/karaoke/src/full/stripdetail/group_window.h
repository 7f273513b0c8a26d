// The detail window of one group bus: what it gathers, its level, mute and EQ, its five effects and a reset.
// It edits a copy of the bus every frame and pushes the bus when the copy differs.
#pragma once

#include <cstddef>

#include "zov_gui/ui.h"
#include "zov_synth/params.h"

namespace zov::player {
class App;
}

namespace zov::player::ui::stripdetail {

// The effects section of a bus runs on a strip that carries the bus's slots and switch.
void edit_group_inserts(gui::Ui& ui, synth::GroupParams& group);

void show_group_window(gui::Context& ctx, App& app);
void group_window_content(gui::Ui& ui, App& app, std::size_t group);
void group_body(gui::Ui& ui, App& app, std::size_t group);
void group_header(gui::Ui& ui, App& app, std::size_t group);
void group_mute_row(gui::Ui& ui, synth::GroupParams& edited);
void group_eq_row(gui::Ui& ui, App& app, std::size_t group, synth::GroupParams& edited);

}  // namespace zov::player::ui::stripdetail
