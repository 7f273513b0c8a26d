// How the stems sound: their starting strips, their part of a locked mix, and a painted song's guide vocal.
#pragma once

#include <string_view>
#include <vector>

#include "config/song_memory.h"

namespace zov::player {

class App;

// Where the EQ of a MIDI song's stem starts.
synth::EqCurve default_eq_curve(std::string_view stem_name);

// For stems that have just arrived: their starting strips, and on top what is locked to the song.
void restore_stem_mix(App& app);
// For a locked mix: one record for each stem that has a slot.
std::vector<config::StemSave> capture_stems(const App& app);

// Call it after a change of `guide_vocal` or `painted_prefs`. Does nothing unless a painted song is loaded.
void apply_guide_vocal(App& app);
// Takes a painted song's preferences from its locked mix, or else the general ones, and applies them.
void restore_guide_vocal(App& app);

}  // namespace zov::player
