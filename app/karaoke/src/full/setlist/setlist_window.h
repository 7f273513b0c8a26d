// The set-list window, where the host prepares each singer's songs with their keys and tempi, and the banner
// that stays at the top of the screen while show mode is on.
#pragma once

#include <optional>
#include <vector>

#include "config/set_list.h"
#include "zov_gui/context.h"
#include "zov_gui/ui.h"

namespace zov::player {
class App;
struct SetListAction;
}  // namespace zov::player

namespace zov::player::ui {

// Draws while the set-list window is open; what its buttons ask is carried out after it.
void setlist_window(gui::Context& ctx, App& app);
// The window's content, 590 points wide, collecting what its buttons ask for.
void setlist_content(gui::Ui& ui, App& app, std::vector<SetListAction>& actions);
// The search that adds songs to the selected list.
void setlist_search(gui::Ui& ui, App& app, config::SetList& list);

// Only in show mode: it says so, and ends it with one click.
void perform_banner(gui::Context& ctx, App& app);
// Where the banner ended last frame, while show mode is on: windows at their first place open below it.
std::optional<float> perform_banner_bottom(const gui::Context& ctx, const App& app);

}  // namespace zov::player::ui
