// The medley's settings as the host changes them, and a fill heard on its own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "command/show_pass.h"

namespace zov::config {
struct Settings;
}

namespace zov::player {

class App;

// The ranges that the settings offer for the medley's own tempo and key.
inline constexpr std::uint32_t slowest_medley_bpm = 50;
inline constexpr std::uint32_t fastest_medley_bpm = 200;
inline constexpr std::uint32_t first_own_bpm = 110;
inline constexpr std::int32_t medley_key_limit = 6;  // semitones either way
// The tempo at which a fill is heard on its own.
inline constexpr double preview_bpm = 110;

// Trimming needs the medley, so switching it on switches the medley on too; switching it off leaves the
// medley as it is. The trim moves the end of the song that plays, so it takes show mode's pass.
void switch_medley_trim(config::Settings& settings, ShowPass);
// A tempo or key of the host's own in place of the first song's. One already chosen stays.
void choose_own_medley_tempo(config::Settings& settings);
void choose_own_medley_key(config::Settings& settings);

// Plays fill `index` of `medley_fills` now, in place of any drum hits still waiting, even the rest of a
// transition's fill. A fill without hits plays nothing.
void preview_fill(App& app, std::size_t index);

}  // namespace zov::player
