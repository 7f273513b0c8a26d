// Scoops and vibrato. A bend moves the whole channel, so only notes that sound alone get them.
#pragma once

#include "feel/played_note.h"

namespace zov::synth::human {

// Appends the pitch bends for a line that has been played. `song_seconds` is the length of the song.
void add_pitch_expression(std::vector<SmfEvent>& bends, std::span<const PlayedNote> line,
                          double song_seconds);

}  // namespace zov::synth::human
