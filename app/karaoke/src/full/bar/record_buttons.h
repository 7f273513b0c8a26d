// The bar's recording buttons: sound and screen, their group button with the running timer and level
// meter, and their menus. What they do lives in record/.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "full/bar/bar_commands.h"

namespace zov::player::ui::bar {

// "rec" and "vrec", as members of the "recs" group.
std::vector<BarItem> recording_items(const App& app);
// The group's own button, when its members are there.
std::optional<BarItem> recording_group(const App& app, std::span<const BarItem> members);
// Draws and runs "rec" or "vrec", giving its button; nothing for any other key.
std::optional<gui::Response> recording_command(gui::Ui& ui, App& app, gui::Vec2 center, const BarItem& item);
// The group's button, with the timer and meter to its left while something is recorded. Gives how much
// further left the strip goes on.
gui::Response recording_group_button(gui::Ui& ui, App& app, gui::Vec2 center, const BarItem& item,
                                     float& cursor);

}  // namespace zov::player::ui::bar
