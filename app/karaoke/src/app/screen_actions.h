// Switches for what the screens show. Most tell the user what they did.
#pragma once

#include <string_view>

#include "config/lyric_style.h"

namespace zov::player {

class App;

// Show mode. Switching it on closes the panels that it locks.
void set_show_lock(App& app, bool on);

std::string_view lyric_mode_name(config::LyricMode mode);  // in Thai
config::LyricMode next_lyric_mode(config::LyricMode mode);
void set_lyric_mode(App& app, config::LyricMode mode);
void cycle_lyric_mode(App& app);

// Hides the chords or shows them again; over the lyrics, if no way of showing them is chosen.
void toggle_chords(App& app);
void toggle_second_screen(App& app);
extern const std::string_view second_screen_opened;  // its toast
void skip_background_picture(App& app);

}  // namespace zov::player
