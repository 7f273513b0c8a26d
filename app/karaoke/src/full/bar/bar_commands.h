// The bar's commands: what each button of the strip is, and in which order the strip shows them.
#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {
namespace bar {

// Buttons of one group stand together, parted from the next group by a line.
struct Section {
  int group = 6;
  int slot = 0;

  constexpr auto operator<=>(const Section&) const = default;
};

// One command of the strip, made afresh every frame.
struct BarItem {
  std::string_view key;      // decides order, face and action
  std::string_view face;     // a glyph of the icon font
  bool state = false;        // highlighted; for a pictured face, struck through
  int command = -1;          // 1 the queue, 2 all commands, 3 the settings; -1 acts by its key
  bool pictured = false;     // drawn faint and struck through while off
  std::string_view tooltip;  // Thai
};

struct Strip {
  std::vector<BarItem> buttons;  // from the right end leftwards
  std::vector<BarItem> members;  // of the groups' popups
};

Section section_key(std::string_view key);
// The members of a group, in the order of its popup; none for a key that is no group.
std::span<const std::string_view> group_members(std::string_view group);
std::optional<std::string_view> group_of(std::string_view key);
// The button at the strip's left end that holds, in its popup, the commands for which a narrow bar has no
// room.
inline constexpr std::string_view more_key = "more";
// Those commands among the members, from left to right.
std::vector<std::string_view> folded_keys(std::span<const BarItem> members);
inline bool group_of_button(std::string_view key) {
  return key == more_key || !group_members(key).empty();
}
// Leaves the advanced commands out in normal mode, takes the groups' members aside and orders the rest.
Strip arrange(std::vector<BarItem> items, bool advanced);

}  // namespace bar

// Draws the command's button centred on `center` and carries it out when clicked; true when it was.
bool bar_command(gui::Ui& ui, App& app, gui::Vec2 center, const bar::BarItem& item);

}  // namespace zov::player::ui
