// An engine that renders in real time for nobody, so that songs and lyrics run on without a sound device.
#pragma once

#include "synth/loop_thread.h"
#include "zov_synth/engine/engine_link.h"

namespace zov::player {

inline constexpr float silent_engine_rate = 48000;

LoopThread start_silent_engine(const synth::EngineLink& link);

}  // namespace zov::player
