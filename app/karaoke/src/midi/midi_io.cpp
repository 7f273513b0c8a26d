/*
 * Opens and closes the MIDI ports and decides which instrument plays the song: the engine, or an
 * external module through one output. The callback of each input holds a bare pointer to the
 * output and a copy of the input channel, so a change of either closes the inputs and opens them
 * again. The settings are then rewritten to match the outcome.
 */
#include "midi/midi_io.h"

#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "midi/midi_in.h"
#include "midi/midi_out.h"
#include "synth/levels.h"
#include "synth/mixer.h"
#include "synth/send.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"
#include "zov_i18n/tr.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {

struct MidiInPort {
  std::string name;
  std::unique_ptr<MidiConnection> connection;
};

namespace {

using synth::MidiMessage;

constexpr std::string_view engine_name = "ZOV Engine";

// Words a failure to connect, and takes a missing port for one.
template <class Connection>
Result<Connection> connected(const std::string& name, Result<Connection> connection) {
  if (!connection) return fail("{}: {}", name, connection.error().message);
  if (!*connection) return fail(trf("{}: ไม่พบอุปกรณ์", name));
  return connection;
}

ModuleControls module_controls(const SynthControl& synth) {
  // The module has no room above full volume, so a gain over 1 is cut. A gain of 0.25 becomes 4096
  // of 16383.
  const float gain = std::min(db_to_gain(volume_db(synth.mixer.volume)), 1.0f);
  ModuleControls controls{.transpose = synth.transport.key,
                          .volume = round_to<std::uint16_t>(gain * ModuleControls::full_volume)};
  const bool any_solo = std::ranges::any_of(synth.mixer.channels, &synth::StripParams::solo);
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    const auto& strip = synth.mixer.channels[channel];
    // A solo anywhere silences the channels without one; a channel with both mute and solo stays
    // silent.
    controls.mute[channel] = strip.mute || (any_solo && !strip.solo);
  }
  if (synth.mixer.melody_off) controls.mute.set(melody_channel);
  return controls;
}

Result<> connect_output(App& app, const std::string& name) {
  auto port = ZOV_TRY(connected(name, app.midi.backend.connect_output(name)));
  // Assigned only on success, so after a failure midi_out is still empty.
  app.midi.midi_out =
      ZOV_TRY(MidiOut::start(std::move(port), app.synth.live.midi_out, module_controls(app.synth)));
  return {};
}

// A lost note-off would hang its note, so a full queue is given a moment.
void send_live_midi(synth::CommandQueue& engine, MidiMessage message) {
  constexpr int longest_wait_ms = 30;
  // Tries up to 31 times with a sleep of 1 ms between, then gives the message up. The wait holds
  // the input port's thread, not the UI.
  for (int waited = 0; !engine.try_push(cmd::LiveMidi{message}) && waited < longest_wait_ms; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Live playing goes where the song goes. A control that was bound or learned wakes the UI, which carries it
// out in its next frame.
MidiCallback input_callback(App& app) {
  return [&input = *app.midi.midi_in, &host = app.host, output = app.midi.midi_out.get(),
          engine = command_queue(app.synth), channel = app.settings.midi.in_channel](ByteSpan bytes) {
    const std::uint64_t queued = input.queued();
    const auto message = input.on_message(bytes, channel);
    // The count may also have risen through another port, which costs no more than an extra
    // repaint.
    if (input.queued() != queued && host.repaint) host.repaint(0);
    if (!message) return;
    if (!output) return send_live_midi(*engine, *message);
    // The short form that on_message makes of a reset stops here, because send_live passes the
    // bytes on as they are.
    if (message->status != synth::midi::system) output->send_live(*message);
  };
}

Result<> connect_input(App& app, const std::string& name) {
  auto port = ZOV_TRY(connected(name, app.midi.backend.connect_input(name, input_callback(app))));
  app.midi.midi_inputs.push_back({name, std::move(port)});
  return {};
}

std::vector<std::string> input_names(const MidiIo& midi) {
  std::vector<std::string> names;
  for (const MidiInPort& port : midi.midi_inputs) names.push_back(port.name);
  return names;
}

void send_song_to_port(SynthControl& synth, bool to_port) {
  synth.live.midi_out_on.store(to_port);
  synth.live.sysex_out_on.store(to_port);
  synth.live.synth_on.store(!to_port);
  chase_song(synth);
}

std::vector<std::string> drop_own_ports(std::vector<std::string> names) {
  std::erase_if(names, [](const std::string& name) { return name.starts_with(own_midi_port_prefix); });
  return names;
}

// The inputs named, in their order; the failures, each worded with its port's name.
std::vector<Error> connect_inputs(App& app, const std::vector<std::string>& names) {
  // The old connections close first, so a port that is named again is not opened twice at once.
  app.midi.midi_inputs.clear();
  std::vector<Error> failures;
  for (const auto& name : names) {
    if (auto opened = connect_input(app, name); !opened) failures.push_back(std::move(opened.error()));
  }
  return failures;
}

void switch_midi_out(App& app, std::optional<std::string> name) {
  // The inputs feed the output, so they close before it and open again after it.
  const auto inputs = input_names(app.midi);
  app.midi.midi_inputs.clear();
  app.midi.midi_out.reset();
  const auto opened = name ? connect_output(app, *name) : Result<>();
  // Goes by what was opened, not by what was asked for, so a port that fails gives the song back
  // to the engine. A new output has emptied the feed and started its thread by now, before the
  // song is switched to it.
  send_song_to_port(app.synth, app.midi.midi_out != nullptr);
  (void)connect_inputs(app, inputs);

  if (opened) {
    notify(app.toasts, trf("MIDI Output: {}", name ? *name : engine_name));
    app.settings.midi.out = std::move(name);
  } else {
    report_error(app.toasts, trf("เปิด MIDI Output ไม่ได้ ใช้ {} แทน — {}", engine_name, opened.error().message));
    app.settings.midi.out.reset();
  }
}

}  // namespace

MidiIo::MidiIo(const Host& host)
    : backend(host.midi ? *host.midi : system_midi_backend()), midi_in(std::make_unique<MidiIn>()) {
  // Room for a full queue, so that a frame's events can be taken without allocating.
  arrived.reserve(MidiIn::event_capacity);
}

// Defined here because the members need complete types, which the header only declares.
MidiIo::~MidiIo() = default;

void start_midi(App& app) {
  config::Settings& settings = app.settings;
  // The output comes first, because the input callbacks take its pointer when they are made.
  if (settings.midi.out) switch_midi_out(app, settings.midi.out);

  // Older settings name one input only.
  if (const auto single = std::exchange(settings.retired.midi_in, std::nullopt)) {
    if (std::ranges::count(settings.midi.ins, *single) == 0) settings.midi.ins.push_back(*single);
  }
  // Set before the inputs open, so that the first message already meets its binding.
  app.midi.midi_in->set_triggers(settings.midi.binds);
  if (!settings.midi.ins.empty()) open_midi_in(app, settings.midi.ins, settings.midi.in_channel);
}

void open_midi_out(App& app, std::optional<std::string> name, ShowPass) {
  switch_midi_out(app, std::move(name));
}

// Each port that cannot be opened is told of; the settings then name those that are open, and learning stops
// when none is.
void open_midi_in(App& app, std::vector<std::string> names, std::optional<std::uint8_t> channel) {
  // Stored before connecting, because input_callback reads the channel from the settings.
  app.settings.midi.in_channel = channel;
  for (const Error& failure : connect_inputs(app, names)) {
    report_error(app.toasts, trf("เปิด MIDI Input ไม่ได้ — {}", failure.message));
  }
  app.settings.midi.ins = input_names(app.midi);
  if (app.settings.midi.ins.empty()) {
    // Learning has two halves: the flag that the ports' threads read, and the action that waits
    // for its control. Both must end together.
    app.midi.midi_in->learning = false;
    app.midi.learning.reset();
  }
}

bool any_input_open(const MidiIo& midi) {
  return !midi.midi_inputs.empty();
}

// Fit for every frame, since MidiOut queues only controls that differ from the last ones queued.
// If its queue was full, the next frame tries again.
void sync_midi_out(App& app) {
  if (app.midi.midi_out) app.midi.midi_out->set_controls(module_controls(app.synth));
}

void reset_midi_out(MidiIo& midi) {
  if (midi.midi_out) midi.midi_out->reset();
}

// Each side is listed by itself, so a failure on one still gives the names of the other.
MidiPortNames midi_port_refresh(MidiIo& midi) {
  MidiPortNames ports;
  auto outputs = midi.backend.output_names();
  if (outputs) {
    ports.outputs = drop_own_ports(std::move(*outputs));
  } else {
    ports.output_error = outputs.error().message;
  }
  auto inputs = midi.backend.input_names();
  if (inputs) {
    ports.inputs = drop_own_ports(std::move(*inputs));
  } else {
    ports.input_error = inputs.error().message;
  }
  return ports;
}

}  // namespace zov::player
