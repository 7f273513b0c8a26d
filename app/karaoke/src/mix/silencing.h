// A strip's solo or a bus's mute that comes on leaves the song heard through that strip alone, or not at all.
// Show mode refuses it with the lock's toast, so that a guest cannot take the song away from the room;
// turning either off brings the song back, and stays open, as does every other edit of a strip or a bus.
#pragma once

#include "zov_synth/params.h"

namespace zov::player {

class App;

// Whether the change may be sent. One that show mode refuses has told the user so.
bool may_change(App& app, const synth::StripParams& before, const synth::StripParams& after);
bool may_change(App& app, const synth::GroupParams& before, const synth::GroupParams& after);
// The same for one switch that silences the rest, such as a stem's solo, going from BEFORE to AFTER.
bool may_silence(App& app, bool before, bool after);

}  // namespace zov::player
