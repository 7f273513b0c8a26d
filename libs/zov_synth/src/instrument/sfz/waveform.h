// The oscillators that an SFZ file asks for with a sample name such as "*sine".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zov::synth::sfz {

inline constexpr std::size_t waveform_frames = 2048;
// At this rate one cycle sounds middle C.
inline constexpr float waveform_rate = 535809.19f;

// One cycle, the same on every call; nothing for an unknown name.
std::optional<std::vector<float>> builtin_waveform(std::string_view name);

}  // namespace zov::synth::sfz
