// An engine on a test bench, with instruments so plain that their sound can be worked out by hand.
#pragma once

#include <gmock/gmock.h>

#include "signals.h"
#include "zov_synth/engine/commands.h"
#include "zov_synth/engine/engine.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/engine/garbage.h"
#include "zov_synth/instrument/instrument.h"
#include "zov_synth/midi/smf.h"

namespace zov::synth::rig {

namespace cc = midi::cc;
using signals::rate;

inline constexpr float steady_level = 0.25f;
inline constexpr std::uint8_t a440 = 69;

// Sounds a constant `steady_level`, so that the output reads as the gain on its way.
Region steady_region();
// A looped sine at `steady_level`, in tune.
Region sine_region();
SharedInstrument instrument_of(std::vector<Region> regions);

MidiMessage note_on(int channel, int key = a440, int velocity = 127);
MidiMessage note_off(int channel, int key = a440);
MidiMessage control(int channel, std::uint8_t controller, int value);
MidiMessage program(int channel, int number);
MidiMessage bend(int channel, int value);  // -8192..8191
inline constexpr MidiMessage system_reset{midi::system, midi::system_reset};

using Messages = std::vector<MidiMessage>;
// Selects a registered parameter and enters its coarse value.
Messages rpn(int channel, int number, int value);
Messages operator+(Messages a, const Messages& b);

std::shared_ptr<const Smf> song_of(double duration, const std::vector<std::pair<double, Messages>>& moments);

class Rig {
 public:
  explicit Rig(std::size_t bus_count = 1);
  explicit Rig(SharedInstrument instrument, const SlotLayout& layout = {}, std::size_t bus_count = 1);

  void send(EngineCmd command);
  void midi(const Messages& messages);
  void play(std::shared_ptr<const Smf> song);
  // Applies the commands without letting time pass.
  void apply() { engine.render(0); }

  signals::Stereo render(float seconds, std::size_t pair = 0, std::size_t block = 512);
  // These first let the faders settle.
  Frame level(std::size_t pair = 0);
  float hertz();

  Messages take_midi_out();
  std::size_t take_garbage();

  EngineLink link = make_engine_link();
  EngineLive& live = *link.live;
  Engine engine;
};

// For a level, as a multiple of `steady_level`.
testing::Matcher<Frame> is_gain(float left, float right);
testing::Matcher<Frame> is_gain(float both);

}  // namespace zov::synth::rig

namespace zov::synth {
void PrintTo(const Frame& frame, std::ostream* out);
void PrintTo(const MidiMessage& message, std::ostream* out);
}  // namespace zov::synth
