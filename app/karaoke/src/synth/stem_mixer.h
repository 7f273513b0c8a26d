// A song's audio stems in the engine, and their strips. A stem that does not exist is ignored.
#pragma once

#include <vector>

#include "zov_synth/params.h"

#include "synth/synth_control.h"

namespace zov::synth {
struct Stem;
}

namespace zov::player {

using SharedStems = std::shared_ptr<const std::vector<synth::Stem>>;

struct StemLevel {
  float gain_db = 0;
  bool muted = false;

  bool operator==(const StemLevel&) const = default;
};

struct StemStripParams {
  synth::EqCurve eq;
  float pan = 0;
  synth::StemFx fx;
  bool solo = false;

  bool operator==(const StemStripParams&) const = default;
};

struct StemMixer {
  SharedStems audio;
  std::vector<StemLevel> levels;
  std::array<StemStripParams, stem_strip_count> strips{};
  synth::EqCurve eq;
  double tempo = 1;  // the ratios for which the audio was prepared
  double pitch = 1;
  bool on = true;     // a MIDI song's stems may sound
  bool mode = false;  // the stems are the music; key and speed are fixed
};

// Hands over the song's stems, or with none takes them away. Every stem strip goes back to its defaults.
void load_song(SynthControl& synth, SharedStems stems, std::vector<StemLevel> levels);
void push_stems(SynthControl& synth);

// Switching on also resets key and speed; switching off flattens `eq`.
void set_stem_mode(SynthControl& synth, bool on);
void set_stem_rate(SynthControl& synth, double tempo, double pitch);
// Whether the stems fit the song's key and speed. They are heard only then.
bool stem_rate_matches(const SynthControl& synth);
// The switch of all the live audio of a MIDI song; tells the engine whether the stems may be heard now.
void set_stems_on(SynthControl& synth, bool on);

void set_stem_level(SynthControl& synth, std::size_t stem, StemLevel level);
void set_stem_fx(SynthControl& synth, std::size_t stem, StemStripParams strip);
void set_stem_eq(SynthControl& synth, const synth::EqCurve& curve);

}  // namespace zov::player
