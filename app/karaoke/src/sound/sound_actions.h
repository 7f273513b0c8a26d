// Switches and remedies for the sound of the instruments. Each tells the user what it did.
#pragma once

#include <optional>
#include <string>

#include "command/show_pass.h"

namespace zov::player {

class App;

// Ends every note that still sounds.
void cut_hanging_notes(App& app);
// Ends them and loads every instrument afresh.
void reload_instruments(App& app, ShowPass);
void toggle_melody(App& app);
void toggle_real_guitar(App& app);
// The drums play the WAV folder beside the program, or the sound file's own kit again.
void toggle_wav_drums(App& app, bool on);
bool uses_wav_drums(const App& app);

// Gives a piece of the free kit its own file, which switches that kit on; none takes the file away.
void set_rack_font(App& app, std::size_t piece, std::optional<std::string> path);
// Switches the free kit on or off.
void reload_rack(App& app, bool on);

}  // namespace zov::player
