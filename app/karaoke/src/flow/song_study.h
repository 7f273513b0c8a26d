// What the player finds out from a song's notes.
#pragma once

#include <bitset>

#include "flow/now_playing.h"

namespace zov::synth {
struct Smf;
}

namespace zov::player {

SongMarks song_marks(const synth::Smf& midi);
std::bitset<128> drum_notes_of(const synth::Smf& midi);
std::vector<NoteSegment> melody_of(const synth::Smf& midi);
// From the accompaniment: melody and drums are left out.
std::vector<song::ChordSpan> chords_of(const synth::Smf& midi);
// Those that a fill can lead into: not at the very start, and not straight after another.
std::vector<ChorusMark> choruses_of(const song::Sections& sections, const ncn::NcnMidi& ticks);

}  // namespace zov::player
