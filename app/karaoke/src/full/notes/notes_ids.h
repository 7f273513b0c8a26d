// What the notes view keeps between frames.
#pragma once

#include "ui/memory_id.h"
#include "zov_gui/texture.h"

namespace zov::player::ui::kept {

// Each neck picture, decoded once a run, with its name.
inline constexpr MemoryId<gui::Texture> neck_texture{"fretboard-image"};

}  // namespace zov::player::ui::kept
