// What the tour keeps between frames.
#pragma once

#include "ui/memory_id.h"

namespace zov::player::ui {

namespace kept {

inline constexpr MemoryId<int> tour_step{"tour-step"};  // of the first start's tour, 0 to 6

}  // namespace kept
}  // namespace zov::player::ui
