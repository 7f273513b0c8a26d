// What the second screen keeps between frames.
#pragma once

#include "ui/memory_id.h"

namespace zov::player::ui {

namespace kept {

inline constexpr MemoryId<gui::OsWindowOptions> second_window{"second-screen"};

}  // namespace kept
}  // namespace zov::player::ui
