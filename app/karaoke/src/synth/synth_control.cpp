/*
 * Builds the player's handle on the engine and passes commands to it. One private block owns the
 * mirror records, and the handle's public references point into that block and into the engine
 * host's link. `send` moves a command into the link's queue, and `command_queue` hands out a share
 * of that same queue.
 */
#include "synth/synth_control.h"

#include "app/host.h"
#include "synth/engine_host.h"
#include "synth/mixer.h"
#include "synth/output.h"
#include "synth/rack.h"
#include "synth/send.h"
#include "synth/stem_mixer.h"
#include "synth/transport.h"

namespace zov::player {

// The header's own numbers must equal the engine's; a difference stops the build here.
static_assert(channel_count == synth::midi::channel_count && drum_channel == synth::midi::drum_channel);
static_assert(melody_channel == synth::melody_channel && mixer_group_count == synth::group_count);
static_assert(stem_strip_count == synth::max_stems);

struct SynthControl::Records {
  Transport transport;
  Mixer mixer;
  StemMixer stems;
  Rack rack;
  Outputs outputs;
};

SynthControl::SynthControl(const Host& host)
    : records_(std::make_unique<Records>()),
      engine(std::make_unique<EngineHost>()),
      live(*engine->link.live),
      transport(records_->transport),
      mixer(records_->mixer),
      stems(records_->stems),
      rack(records_->rack),
      outputs(records_->outputs) {
  engine->backend = host.audio;
}

// `Records` and `EngineHost` are complete here, as deleting them requires.
SynthControl::~SynthControl() = default;

void send(SynthControl& synth, synth::EngineCmd command) {
  synth.engine->link.commands->try_push(std::move(command));
}

std::shared_ptr<synth::CommandQueue> command_queue(const SynthControl& synth) {
  return synth.engine->link.commands;
}

}  // namespace zov::player
