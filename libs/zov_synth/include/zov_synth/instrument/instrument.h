// A sound source as the engine sees it, the same whatever kind of file it came from.
#pragma once

#include <string>
#include <vector>

#include "zov_synth/instrument/region.h"

namespace zov::synth {

inline constexpr std::uint16_t drum_bank = 128;

struct Preset {
  std::string name;
  std::vector<Region> regions;
  std::uint16_t bank = 0;
  std::uint8_t program = 0;
};

// Only `sound_font`, which covers sound banks and drum kits too, answers program changes and has drums.
enum class InstrumentKind : std::uint8_t { wav, sfz, sound_font };

// The settings from which the one region of a single-WAV instrument was made.
struct SingleSample {
  std::optional<SampleLoop> loop;
  float delay = 0;  // seconds
  float attack = 0;
  float hold = 0;
  float decay = 0;
  float sustain = 1;
  float release = 0.15f;
  float tune = 0;  // cents
  std::uint8_t root_key = 60;
  LoopMode loop_mode = LoopMode::none;
  bool key_tracking = true;
  SharedSample sample;
  float sample_rate = 44100;
};

// Built whole by one reader and never changed afterwards.
struct Instrument {
  std::string name;
  std::string path;
  std::vector<Preset> presets;
  std::vector<std::string> warnings;  // problems that did not stop the load
  std::uint64_t sample_bytes = 0;
  std::shared_ptr<const SingleSample> single;  // for kind `wav` only
  InstrumentKind kind = InstrumentKind::sound_font;
};

using SharedInstrument = std::shared_ptr<const Instrument>;

}  // namespace zov::synth
