// The sound devices of the engine: the main output, the microphone and the metronome's own card.
#pragma once

#include <optional>
#include <string>

#include "zov_synth/params.h"

#include "command/show_pass.h"
#include "synth/synth_control.h"
#include "zov_base/result.h"

namespace zov::synth::audio {
struct AudioStream;
}

namespace zov::player {

enum class OutputKind { none, stream, silent };

struct Outputs {
  // The first two are set by the caller, for the next start.
  std::uint32_t preferred_rate = 0;  // 0: the device's own
  std::optional<std::uint16_t> out_channels;
  OutputKind output = OutputKind::none;
  std::string status;
  std::optional<std::string> output_error;
  std::string output_device;  // the one that plays
  std::string output_host;    // its sound system: "WASAPI", "JACK", ...
  float rate = 48000;
  std::uint16_t stream_channels = 2;
  synth::SplitMap out_split;
  synth::ClickRoute click_route = synth::ClickRoute::mixed;
  std::optional<std::string> click_device;
  bool mic_on = false;  // asked for, whether or not it opened
  std::optional<std::string> mic_device;
  std::optional<std::string> mic_error;
};

// Starts a new engine on the device (none: the default one), or on a silent clock when that fails. The engine
// gets every mirror (among them the split, the click's route and its own device), and the song goes on
// where it was. The outcome is in `status` and `output_error`. It changes nothing that the mirrors hold, so
// it takes no pass: the host's way to a new output is `restart_audio`.
void start_output(SynthControl& synth, const std::optional<std::string>& device);

// Once a frame, on the UI clock. True when the output should be looked at: its stream has failed or stalled,
// or there is none. That is at most every 5 seconds, and not within 3 seconds of a start.
bool output_check_due(SynthControl& synth, double now);

// Each of these sends a part of the music, or the click, to other outputs, so show mode's door must have let
// it through.
void set_out_split(SynthControl& synth, const synth::SplitMap& split, ShowPass);
void set_mono_pairs(SynthControl& synth, std::uint32_t mask, ShowPass);  // a bit per output pair
void set_click_route(SynthControl& synth, synth::ClickRoute route, ShowPass);
// None closes it. It is opened again with every new output.
Result<> open_click_output(SynthControl& synth, std::optional<std::string> device, ShowPass);

// Opened again with every new output.
Result<> open_mic(SynthControl& synth, std::optional<std::string> device);

void close_mic(SynthControl& synth);
// Null while the microphone is not open.
const synth::audio::AudioStream* mic_stream(const SynthControl& synth);

}  // namespace zov::player
