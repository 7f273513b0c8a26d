// The modulators that the engine follows: those that only a note's velocity and key drive, and only towards
// the filter. Banks open and close their filters with them, where they leave the level and the envelopes to
// the generators; what else a modulator can do waits on controllers that a note-on does not know.
//
// The standard also starts every instrument with default modulators. They are not added here. The engine's
// own velocity curve stands for the one on the level, and its level is what hosts have set their mixes by.
// The one from velocity to the cutoff would darken the soft notes of every bank that has not switched it off,
// and put a filter on voices that have none; banks that want it name it themselves. A modulator with an
// amount of 0, the way a bank switches a default off, therefore changes nothing here.
#pragma once

#include <optional>

#include "instrument/sf2/tables.h"
#include "zov_synth/instrument/note_modulation.h"

namespace zov::synth::sf2 {

// Nothing for a modulator that the engine does not follow. Its amount, even 0, is carried over as it stands.
std::optional<NoteModulation> note_modulation(const Modulator& modulator);

}  // namespace zov::synth::sf2
