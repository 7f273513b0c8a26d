// The drum tools of the mixer: sounds kept for every song (the bass, the kick, the snare, the whole kit) and
// the ready-made drum styles with the levels remembered for each.
#pragma once

#include <cstddef>
#include <optional>

namespace zov::player {

class App;
struct SynthControl;

// All eight bass programs 32 to 39 play one pinned sound.
bool bass_locked(const SynthControl& synth);
// Any of the locks below is set.
bool any_drum_lock(const SynthControl& synth);

// Pins every bass program to the sound of the song's first bass, or else to program 33 of the sound file
// that plays channel 1; unpins them when locked. Nothing found leaves all as it was.
void toggle_bass_lock(App& app);
// The kick (0) or the snare (1) keeps the sound that plays the drums now.
void toggle_piece_lock(SynthControl& synth, std::size_t piece);
// The drum channel keeps the kit that it plays now.
void toggle_kit_lock(SynthControl& synth);

// A drum style, or none for flat pieces; the levels of the style being left are kept under "d{}".
void choose_drum_style(App& app, std::optional<std::size_t> style);

}  // namespace zov::player
