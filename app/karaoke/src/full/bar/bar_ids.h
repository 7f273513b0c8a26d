// What the bottom bar keeps between frames.
#pragma once

#include <string>
#include <vector>

#include "ui/memory_id.h"

namespace zov::player::ui {

namespace bar {
struct BarItem;
}

namespace kept {

inline constexpr MemoryId<float> bar_eq{"bar-eq"};                   // with the visualizer's column
inline constexpr MemoryId<bool> bar_volume_held{"bar-volume-held"};  // its slider is being dragged
inline constexpr MemoryId<std::string> bar_group{"bar-group"};  // the key of the group whose popup is open
inline constexpr MemoryId<gui::Vec2> bar_group_at{"bar-group-at"};                // that group's button
inline constexpr MemoryId<std::vector<bar::BarItem>> bar_members{"bar-members"};  // of the groups, this frame

}  // namespace kept
}  // namespace zov::player::ui
