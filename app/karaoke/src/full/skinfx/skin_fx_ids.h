// What the skin's effects keep between frames.
#pragma once

#include "full/skinfx/skin_fx.h"
#include "ui/memory_id.h"

namespace zov::player::ui::kept {

inline constexpr MemoryId<skinfx::SkinTrail> skin_trail{"skin-trail"};

}  // namespace zov::player::ui::kept
