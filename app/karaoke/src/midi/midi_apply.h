// Learned MIDI controls at work: once a frame, what the inputs heard becomes a new binding or the bound
// action. Also the words with which the settings tell a binding and a message.
#pragma once

#include <span>
#include <string>

#include "config/midi_binds.h"
#include "zov_synth/engine/midi_message.h"

namespace zov::player {

class App;

// Does nothing while no input is open: what was heard waits in the queue.
void apply_midi_binds(App& app);

// The bound action, in the user's language.
std::string midi_action_label(config::Action action);
// A message as it came from the device, for the user who looks for the control to bind.
std::string midi_message_text(synth::MidiMessage message);

// The actions that a control can be taught, in the order in which they are offered: the eight of the player,
// then a fader and a mute for each of the 16 channels.
std::span<const config::Action> learn_actions();

// A controller's value as a fader's gain in dB, from -60 to +12 in tenths.
double midi_fader_db(std::uint8_t value);

}  // namespace zov::player
