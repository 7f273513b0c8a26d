// What the media windows keep between frames.
#pragma once

#include "ui/memory_id.h"

namespace zov::player::ui::kept {

// Show mode has refused the cut that the drag in the hand brings, and has said so.
inline constexpr MemoryId<bool> cut_refusal_told{"cut-refusal-told"};

}  // namespace zov::player::ui::kept
