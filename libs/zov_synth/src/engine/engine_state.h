// The parts of an engine. Commands reach into them, and `Engine::render` runs them in order.
#pragma once

#include "engine/metronome.h"
#include "engine/one_shots.h"
#include "engine/sequencer.h"
#include "engine/slot_rack.h"
#include "engine/stem_player.h"
#include "mixer/leveler.h"
#include "mixer/loudness_match.h"
#include "mixer/master_chain.h"
#include "mixer/mixer.h"
#include "zov_synth/engine/engine_link.h"

namespace zov::synth {

struct EngineState {
  const EngineLink link;
  const float rate;
  const std::size_t bus_count;

  EngineLive& live = *link.live;
  ReleaseQueue& garbage = *link.garbage;

  SlotRack rack{rate};
  Sequencer sequencer{rack, live, rate};
  StemPlayer stems{live, rate};
  Mixer mixer{live, rate, bus_count};
  MasterChain master{rate};
  Leveler leveler{rate};
  LoudnessMatch loudness{};
  Metronome metronome{rate};
  OneShots one_shots{garbage};
  float master_gain = 1;
};

// Carries out every command that is waiting, in order.
void apply_commands(EngineState& engine);

}  // namespace zov::synth
