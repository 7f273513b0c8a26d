// Raw engine commands, for those that have no mirror: drum hits, clips, the cut of hanging notes.
#pragma once

#include "zov_synth/engine/commands.h"

namespace zov::player {

struct SynthControl;
namespace cmd = synth::cmd;

// Never waits. A command that finds the queue full is dropped.
void send(SynthControl& synth, synth::EngineCmd command);

// For other threads. The queue stays the same as engines come and go.
std::shared_ptr<synth::CommandQueue> command_queue(const SynthControl& synth);

}  // namespace zov::player
