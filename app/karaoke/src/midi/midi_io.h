// The open MIDI ports: one output that plays in place of the engine, and any number of inputs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command/show_pass.h"
#include "config/midi_binds.h"

namespace zov::player {

class App;
class MidiBackend;
class MidiIn;
class MidiOut;
struct Host;
struct MidiInEvent;
struct MidiInPort;

struct MidiIo {
  explicit MidiIo(const Host& host);
  ~MidiIo();

  MidiBackend& backend;
  const std::unique_ptr<MidiIn> midi_in;   // midi_in.h
  std::optional<config::Action> learning;  // waits for a control to be moved
  std::vector<MidiInEvent> arrived;        // this frame's events, in memory kept from frame to frame
  std::unique_ptr<MidiOut> midi_out;       // none while the engine plays
  std::vector<MidiInPort> midi_inputs;     // last, so that they close before what they feed
};

// At start-up, after the sound output: opens the ports that the settings name.
void start_midi(App& app);

// None, or a port that fails, leaves the song to the engine. The outcome is stored and shown. The song moves
// to another instrument, so show mode's door must have let it through. The inputs that were open are opened
// again by their names; one that cannot be is passed over without a word and stays in the settings, for the
// next start to find.
void open_midi_out(App& app, std::optional<std::string> name, ShowPass);
// `channel` moves all input to it. Ports that fail are reported and left out of the settings.
void open_midi_in(App& app, std::vector<std::string> names, std::optional<std::uint8_t> channel);

// Whether any input port is open now, whatever the settings name.
bool any_input_open(const MidiIo& midi);

// Once a frame: gives an open output the key, the mutes and the volume.
void sync_midi_out(App& app);
// For a new song: releases the output's notes and resets its instrument.
void reset_midi_out(MidiIo& midi);

struct MidiPortNames {
  std::vector<std::string> outputs;
  std::vector<std::string> inputs;
  // Why a side could not be listed; empty when it was.
  std::string output_error;
  std::string input_error;
};

// Without the player's own ports.
MidiPortNames midi_port_refresh(MidiIo& midi);

}  // namespace zov::player
