// One key and velocity zone of a preset, with every playing parameter resolved to physical units.
#pragma once

#include <optional>
#include <vector>

#include "zov_synth/instrument/note_modulation.h"
#include "zov_synth/instrument/sample.h"

namespace zov::synth {

enum class LoopMode : std::uint8_t {
  none,
  one_shot,  // plays to the end whatever the key does
  continuous,
  while_held,  // plays on past the loop once the key is released
};

enum class Trigger : std::uint8_t { note_on, note_off };

// The pitch of MIDI key 0, from which SoundFonts count frequencies.
inline constexpr float lowest_key_hz = 8.176f;

// Times are seconds, levels linear gains, positions frames of `sample`. The defaults are neutral.
struct Region {
  std::uint8_t lokey = 0;
  std::uint8_t hikey = 127;
  std::uint8_t lovel = 1;
  std::uint8_t hivel = 127;
  Trigger trigger = Trigger::note_on;
  std::uint32_t seq_length = 1;    // regions that take turns
  std::uint32_t seq_position = 1;  // from 1
  float lorand = 0;
  float hirand = 1;
  std::uint32_t group = 0;   // 0 is none
  std::uint32_t off_by = 0;  // the group that cuts this region off

  SharedSample sample;
  float sample_rate = 44100;
  std::uint64_t offset = 0;
  std::uint64_t end = 0;  // one past the last frame
  std::uint64_t loop_start = 0;
  std::uint64_t loop_end = 0;  // one past the last looped frame
  LoopMode loop_mode = LoopMode::none;

  float pitch_keycenter = 60;
  float tune = 0;              // cents
  float pitch_keytrack = 100;  // cents per key

  float gain = 1;
  float pan = 0;           // -1..1
  float amp_veltrack = 1;  // 0..1

  float ampeg_delay = 0;
  float ampeg_attack = 0;
  float ampeg_hold = 0;
  float ampeg_decay = 0;
  float ampeg_sustain = 1;
  float ampeg_release = 0;
  float keynum_to_hold = 0;  // timecents per key
  float keynum_to_decay = 0;

  std::optional<float> cutoff;  // Hz of the low-pass filter
  float resonance = 0;          // dB
  // What each note's velocity and key add to the cutoff and the resonance, where there is a filter, and to
  // `mod_env_to_cutoff`.
  std::vector<NoteModulation> note_modulations;

  float modeg_delay = 0;
  float modeg_attack = 0;
  float modeg_hold = 0;
  float modeg_decay = 0;
  float modeg_sustain = 1;
  float modeg_release = 0;
  float mod_env_to_pitch = 0;  // cents
  float mod_env_to_cutoff = 0;

  float mod_lfo_delay = 0;
  float mod_lfo_freq = lowest_key_hz;
  float mod_lfo_to_pitch = 0;  // cents
  float mod_lfo_to_cutoff = 0;
  float mod_lfo_to_volume = 0;  // centibels

  float vib_lfo_delay = 0;
  float vib_lfo_freq = lowest_key_hz;
  float vib_lfo_to_pitch = 0;  // cents

  bool holds_key(int key) const { return lokey <= key && key <= hikey; }
  bool loops() const { return loop_mode == LoopMode::continuous || loop_mode == LoopMode::while_held; }
};

// A neutral region that plays all of a sample on every key.
Region whole_sample_region(SharedSample sample, float sample_rate);

// Establishes what the engine relies on, for a region whose `end` and sample are not empty:
//   offset < end <= frames, offset <= loop_start <= loop_end <= end,
//   a loop of at least two frames or none, and ascending key and velocity ranges.
void normalise(Region& region);

}  // namespace zov::synth
