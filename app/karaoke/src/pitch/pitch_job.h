// The tracker's worker: the notes of a song's lead voice, heard in its stem.
#pragma once

#include <vector>

#include "flow/now_playing.h"
#include "synth/stem_mixer.h"
#include "zov_base/channel.h"

namespace zov::player {

class App;

// The notes of stem `index` of `stems`, on the song's time line.
Receiver<std::vector<NoteSegment>> start_pitch_track(SharedStems stems, std::size_t index);

// When the song's audio has come: the stem that holds the voice alone, if any, is tracked for the score.
void track_lead_voice(App& app, const SharedStems& stems);

}  // namespace zov::player
