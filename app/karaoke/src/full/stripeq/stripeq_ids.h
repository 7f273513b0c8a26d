// What the EQ editors keep between frames.
#pragma once

#include <optional>

#include "full/stripeq/live_spectrum.h"
#include "ui/memory_id.h"

namespace zov::player::ui::kept {

// Whether the strip EQ shows its live spectrum; none is on. One for every EQ editor.
inline constexpr MemoryId<std::optional<bool>> strip_eq_spectrum_on{"strip-eq-spec-on"};
inline constexpr stripeq::SpectrumMemory strip_eq_spectrum{"strip-eq-spec"};
inline constexpr stripeq::SpectrumMemory stem_eq_spectrum{"stem-eq-spec"};

}  // namespace zov::player::ui::kept
