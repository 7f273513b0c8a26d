// What the sound window keeps between frames.
#pragma once

#include <optional>
#include <string>

#include "ui/memory_id.h"
#include "zov_sfpack/sfpack.h"

namespace zov::player::ui::kept {

// A sound bank's header, read once; with its path. Nothing when it cannot be read.
inline constexpr MemoryId<std::optional<std::optional<sfpack::SoundBankInfo>>> bank_meta{"zovsf-meta"};

}  // namespace zov::player::ui::kept
