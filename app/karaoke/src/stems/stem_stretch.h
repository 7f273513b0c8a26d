// Keeps recorded stems in step with a song whose speed or key was changed.
#pragma once

#include "synth/stem_mixer.h"
#include "zov_synth/engine/clips.h"

namespace zov::player {

class App;

// Faster by `ratio` at the same pitch. Stems that were recorded together stay in phase. Slow: for a worker.
synth::StemSet stretch_stems(const synth::StemSet& stems, float ratio);

// Hands the engine other audio for the same stems, and keeps their levels and strips.
void reload_stems(App& app, synth::SharedStems stems);

// Once a frame. Starts a stretch when speed and key have come to rest, and takes over its result.
void follow_stem_rate(App& app);

}  // namespace zov::player
