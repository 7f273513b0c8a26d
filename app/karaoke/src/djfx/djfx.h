// The sounds of the seven DJ pads: air horn, siren, laser, scratch, tape stop, boom and riser. A pad plays
// the user's own file when one is set for it, and otherwise a sound made here. Each is made once for an
// output rate and kept, so that a press only hands the engine a shared buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "zov_base/result.h"
#include "zov_synth/engine/clips.h"

namespace zov::player::djfx {

inline constexpr std::size_t slot_count = 7;
inline constexpr double longest_user_sound = 60;  // seconds
inline constexpr float sound_peak = 0.9f;

// Each entry of the stored list that is not empty becomes its pad's file.
void init_slots(std::span<const std::string> paths);
// Decodes the file first, and changes nothing if it cannot; slots past the last do nothing.
Result<> load_slot(std::size_t slot, const std::optional<std::string>& path, std::uint32_t rate);
// The stem of the pad's file, or nothing when the pad plays its own sound.
std::optional<std::string> slot_label(std::size_t slot);
// A slot past the last plays the last. A user file that cannot be read any more falls back to the pad's own.
synth::SharedClip synth_effect(std::size_t slot, std::uint32_t rate);

// Mono at the rate, at most a minute of it, with its peak at `sound_peak`. Only the first minute is decoded.
// The errors are the reader's or the decoder's own, "empty" and "silent".
Result<std::vector<float>> decode_user_sound(std::string_view path, std::uint32_t rate);
// The pad's own sound.
std::vector<float> render_builtin(std::size_t slot, std::uint32_t rate);

}  // namespace zov::player::djfx
