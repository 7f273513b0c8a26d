// Guitars of a MIDI song that sound as if played through an amp, while the setting `guitar_real` is on.
#pragma once

#include <cstdint>
#include <optional>

#include "zov_synth/params.h"

namespace zov::player {

class App;

namespace gear {

// The strip of a channel that plays General MIDI guitar program `program` (from 0), with its chain of
// effects and its EQ and filters held to the program's. Nothing for any other program.
std::optional<synth::StripParams> guitar_rig_for_program(std::uint8_t program, synth::StripParams strip);

}  // namespace gear

// Once a frame: once a song has chosen its instruments, voices its guitars, unless its mix is locked.
// Another song, or none, takes them back.
void follow_song_with_guitar_amps(App& app);

}  // namespace zov::player
