// Switches for what the screens show. Each tells the user what it did.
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

void toggle_second_screen(App& app);
void skip_background_picture(App& app);

}  // namespace zov::player
