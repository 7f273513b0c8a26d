// How the engine feeds the meters and the oscilloscope of `EngineLive`.
#pragma once

#include <span>

#include "zov_synth/engine/engine_live.h"
#include "zov_synth/engine/slot_layout.h"

namespace zov::synth {

// What is left of a meter's reading after so many frames.
float meter_decay(std::size_t frames, float rate);

// A meter jumps up to a peak, and otherwise sinks by `decay`.
void feed_meter(Relaxed<float>& meter, float peak, float decay);
void feed_meter(PeakLive& meter, Frame peak, float decay);

// Does nothing unless the player is watching `source`.
void feed_scope(ScopeLive& scope, std::size_t source, StereoSpan block);

// Keys, channels, voices and peaks of every slot. The records beyond the last slot fall silent.
void publish_slots(EngineLive& live, std::span<const SlotPtr> slots, float decay, float rate);

}  // namespace zov::synth
