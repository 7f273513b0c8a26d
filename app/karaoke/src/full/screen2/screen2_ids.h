// What the second screen keeps between frames.
#pragma once

#include "ui/memory_id.h"

namespace zov::player::ui {

namespace kept {

inline constexpr MemoryId<gui::OsWindowOptions> second_window{"second-screen"};
// Full screen on or off, asked for from outside the window; the window takes it in its next frame.
inline constexpr MemoryId<bool> second_fullscreen_request{"second-screen-fullscreen"};

}  // namespace kept
}  // namespace zov::player::ui
