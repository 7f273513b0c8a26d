// What the drum pads keep between frames.
#pragma once

#include "ui/memory_id.h"
#include "zov_gui/texture.h"

namespace zov::player::ui::kept {

inline constexpr MemoryId<gui::Texture> kit_picture{"kit-top-texture"};  // decoded once a run
inline constexpr MemoryId<gui::Rect> pads_rect{"pads-rect"};             // the window, as last drawn
inline constexpr MemoryId<bool> pad_shift_down{"pad-shift-down"};        // in the last frame that looked
// The UI time of a pad's last hit, with its key label.
inline constexpr MemoryId<double> pad_flash{"drum-pad-flash"};
// The UI time at which a DJ pad's sound ends, with the pad's number.
inline constexpr MemoryId<double> dj_fx_end{"dj-fx-end"};

}  // namespace zov::player::ui::kept
