// Which kind of player a General MIDI program belongs to.
#pragma once

#include "zov_synth/feel/human_feel.h"

namespace zov::synth::human {

// Nothing for the sounds that are always played as written.
std::optional<Family> family_of(const MidiNote& note);

}  // namespace zov::synth::human
