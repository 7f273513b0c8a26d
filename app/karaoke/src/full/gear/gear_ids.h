// What the gear widgets keep between frames.
#pragma once

#include <memory>

#include "full/gear/gear_pictures.h"
#include "ui/memory_id.h"

namespace zov::player::ui::kept {

inline constexpr MemoryId<std::shared_ptr<const gear::GearPictures>> gear_pictures{"gear-pictures"};

}  // namespace zov::player::ui::kept
