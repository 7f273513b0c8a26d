// The start-up steps that take the engine from nothing to the sound that the settings describe.
#pragma once

namespace zov::player {

class App;

void start_sound_output(App& app);
void start_microphone(App& app);
// Settles the settings' list of sound files: a default bank for an empty rack, a pro bank in place of ours.
void choose_sound_files(App& app, bool first_run);
// The rack, the drum kit, the mixer and the metronome's way out.
void restore_sound(App& app);

}  // namespace zov::player
