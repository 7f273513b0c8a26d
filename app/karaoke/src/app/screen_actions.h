// Switches for what the screens show. Each tells the user what it did.
#pragma once

namespace zov::player {

class App;

// Show mode. Switching it on closes the panels that it locks.
void set_show_lock(App& app, bool on);
void cycle_lyric_mode(App& app);
void toggle_second_screen(App& app);
void skip_background_picture(App& app);

}  // namespace zov::player
