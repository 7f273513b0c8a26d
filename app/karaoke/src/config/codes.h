// The settings' codes that the file stores as numbers.
#pragma once

#include <cstdint>

namespace zov::config {

// A number without a name is kept as it came, and written back so.
enum class CpuMode : std::uint8_t { every_frame, every_33_ms, every_50_ms };  // redraws while playing
enum class AudioSteady : std::uint8_t { normal, steady, very_steady };
enum class AutoStop : std::uint8_t { never, after_song, after_queue };  // of a recording
enum class UiLook : std::uint8_t { normal, modern, classic };  // the last two bring their own colours
enum class Repeat : std::uint8_t { off, list, one };
enum class EnhanceMode : std::uint8_t { off, live_show, studio };

}  // namespace zov::config
