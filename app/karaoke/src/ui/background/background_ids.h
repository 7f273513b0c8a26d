// What the backdrop keeps between frames.
#pragma once

#include "ui/memory_id.h"

namespace zov::player::ui {

namespace background {
struct State;
}

namespace kept {

inline constexpr MemoryId<background::State> background{"background"};  // pictures, slideshow and video

}  // namespace kept
}  // namespace zov::player::ui
