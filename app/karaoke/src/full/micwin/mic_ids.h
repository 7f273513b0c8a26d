// What the microphone window keeps between frames.
#pragma once

#include "ui/memory_id.h"

namespace zov::player::ui::micwin::kept {

// By the section's id; sections open at first.
inline constexpr MemoryId<bool> section_closed{"mic-section-closed"};
// Where the window's top left corner stands once its bar has been dragged.
inline constexpr MemoryId<gui::Vec2> corner{"mic-window-at"};

}  // namespace zov::player::ui::micwin::kept
