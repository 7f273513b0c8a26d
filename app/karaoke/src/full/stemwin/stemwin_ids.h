// What the stem windows keep between frames. The stem strips open the effects window by storing their id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/memory_id.h"

namespace zov::player::ui::kept {

// The stem strip whose effects window is open: a studio role, or 32 and more for a recorded stem.
inline constexpr MemoryId<std::optional<std::size_t>> stem_fx_open{"stem-fx-open"};
// The chain slot, 0 to 3, whose knobs the effects window marks.
inline constexpr MemoryId<std::uint8_t> stem_fx_sel{"stem-fx-sel"};

}  // namespace zov::player::ui::kept
