// What the shared widgets keep between frames.
#pragma once

#include "ui/memory_id.h"

namespace zov::player::ui {

struct InstrumentIcons;

namespace kept {

inline constexpr MemoryId<InstrumentIcons> instrument_icons{
    "icons3d"};  // every instrument picture, decoded once

}  // namespace kept
}  // namespace zov::player::ui
