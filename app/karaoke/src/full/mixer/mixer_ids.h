// What the mixer keeps between frames.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "synth/synth_control.h"
#include "ui/memory_id.h"

namespace zov::player::ui::kept {

inline constexpr MemoryId<bool> kit_tune_open{"kit-tune-open"};
inline constexpr MemoryId<bool> drum_preset_open{"drum-preset-open"};
// The drum tunings while a row of the tuning window is dragged or typed in; otherwise the engine's count.
inline constexpr MemoryId<std::optional<PerPiece<std::int32_t>>> kit_tune_work{"kit-tune-work"};
// The stem strip (its id) whose EQ window is open.
inline constexpr MemoryId<std::optional<std::size_t>> stem_eq_open{"stem-eq-open"};
// How much wider than their strips the sections were drawn last frame, for their bands' chips.
inline constexpr MemoryId<float> strips_overrun{"mixer-strips-overrun"};
// How wide the controls at the end of the title row were drawn last frame.
inline constexpr MemoryId<float> title_controls_width{"mixer-title-controls"};

}  // namespace zov::player::ui::kept
