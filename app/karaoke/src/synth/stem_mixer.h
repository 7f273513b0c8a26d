// A song's audio stems in the engine, and their strips. A stem that does not exist is ignored.
#pragma once

#include "synth/synth_control.h"

namespace zov::player {

// Hands over the song's stems, or with none takes them away. Every stem strip goes back to its defaults.
void load_song(SynthControl& synth, SharedStems stems, std::vector<StemLevel> levels);
void push_stems(SynthControl& synth);

// Switching on also resets key and speed; switching off flattens `stem_eq`.
void set_stem_mode(SynthControl& synth, bool on);
void set_stem_rate(SynthControl& synth, double tempo, double pitch);
// Whether the stems fit the song's key and speed. They are heard only then.
bool stem_rate_matches(const SynthControl& synth);

void set_stem_level(SynthControl& synth, std::size_t stem, StemLevel level);
void set_stem_fx(SynthControl& synth, std::size_t stem, StemStripParams strip);
void set_stem_eq(SynthControl& synth, const synth::EqCurve& curve);

}  // namespace zov::player
