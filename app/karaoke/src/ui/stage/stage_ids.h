// What the stage keeps between frames. What is painted before it reads the values of the frame before.
#pragma once

#include <optional>

#include "ui/memory_id.h"

namespace zov::player::ui {

class KickDetector;
class LyricClock;
struct LyricPalette;

namespace kept {

inline constexpr MemoryId<LyricPalette> lyric_palette{"lyric-palette"};
inline constexpr MemoryId<float> kick_flash{"kick-flash"};  // 0 to 1
inline constexpr MemoryId<KickDetector> kick_detector{"kick-detector"};
inline constexpr MemoryId<float> wipe_glide{"wipe-glide"};  // with the window and the line's index
inline constexpr MemoryId<LyricClock> lyric_clock{"lyric-clock"};

}  // namespace kept
}  // namespace zov::player::ui
