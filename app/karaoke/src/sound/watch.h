// The steps of each frame that keep the engine and the sound devices in line with the settings.
#pragma once

namespace zov::player {

class App;

// Automatic level, loudness and enhancement.
void sync_engine_settings(App& app);
// Opens an input device that turns up, and switches the singing microphone on when it hears a voice.
void watch_microphone(App& app);
// Reconnects an output that has failed, and goes back to the chosen device once that has returned.
void watch_output(App& app);

}  // namespace zov::player
