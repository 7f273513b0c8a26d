// What the microphone window keeps between frames.
#pragma once

#include "ui/memory_id.h"

namespace zov::player::ui::micwin::kept {

// By the section's id; sections open at first.
inline constexpr MemoryId<bool> section_closed{"mic-section-closed"};

}  // namespace zov::player::ui::micwin::kept
