// What the lite screens keep between frames. None of it is saved: every start shows the lyrics.
#pragma once

#include <cstdint>

#include "ui/memory_id.h"

namespace zov::player::lite {

// Which view fills the lite window above its bar.
enum class LitePage : std::uint8_t { stage = 0, search = 1, queue = 2, help = 3 };

namespace kept {

using ui::MemoryId;

inline constexpr MemoryId<LitePage> page{"lite-page"};
inline constexpr MemoryId<bool> close_ask{"lite-close-ask"};  // the close confirmation shows

}  // namespace kept
}  // namespace zov::player::lite
