// What the host asks of the drum machine: a style started or stopped, the metronome, and their shortcuts.
#pragma once

#include <cstddef>
#include <optional>

namespace zov::player {

class App;

// The style groups, nine each: Thai live band, ballroom, pop and rock.
inline constexpr std::size_t styles_per_group = 9;

// Starts the style, or stops it when it is the one that plays. The metronome and the volume stay.
void select_style(App& app, std::size_t index);
void toggle_metronome(App& app);
// The groove and the metronome.
void stop_rhythm(App& app);

// The style of digit 1 to 9 pressed with F12 held: Ctrl picks the third group, else Shift the second.
std::size_t style_with_f12(int digit, bool ctrl, bool shift);
// The style of a digit pressed with Ctrl (Shift picks the second group) or with Alt and Shift (the third);
// none for other modifiers.
std::optional<std::size_t> style_with_modifiers(int digit, bool ctrl, bool shift, bool alt);

}  // namespace zov::player
