// Measures how near the singer's pitch is to the melody.
#pragma once

#include <span>

#include "flow/now_playing.h"

namespace zov::player {

class App;

// The note that is due at `time`, found among the 8 that began last before it.
const NoteSegment* due_note(std::span<const NoteSegment> melody, double time);

// Once a frame: takes the tracker's notes when they come, and counts the time since the last frame while the
// song plays, a note is due and the voice is on.
void score_tracker_step(App& app);

}  // namespace zov::player
