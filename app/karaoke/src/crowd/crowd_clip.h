// Applause after a song, synthesised rather than recorded: noise claps, whistle glides and a small room,
// one clip per star count and sample rate, made once and kept for the run.
#pragma once

#include <cstdint>

#include "zov_synth/engine/clips.h"

namespace zov::crowd {

// Mono samples, shared with the engine without a copy.
using CrowdClip = synth::SharedClip;

// The kept clip, or a new one that is then kept. Stars outside 1 to 5 count as the nearest; below 8000 Hz
// the clip is made at 8000 but kept under the rate asked for. Slow: never on the UI thread.
CrowdClip render_clip(int stars, std::uint32_t rate);
// The kept clip, if there is one; never makes one.
CrowdClip cached_clip(int stars, std::uint32_t rate);

// Makes the five clips at this rate on a "crowd" worker, so that the first cheer finds them.
void spawn_thread(std::uint32_t rate);

}  // namespace zov::crowd
