// Keeps an external sound module in step with the player: it transposes, mutes, sets the master volume, and
// knows every sounding note so that it can always switch it off.
#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "midi/backend.h"
#include "zov_synth/engine/midi_message.h"

namespace zov::player {

struct ModuleControls {
  static constexpr std::uint16_t full_volume = 16383;

  int transpose = 0;  // semitones; never for drums
  std::bitset<synth::midi::channel_count> mute;
  std::uint16_t volume = 0;

  bool operator==(const ModuleControls&) const = default;
};

class ModuleDriver {
 public:
  ModuleDriver(std::unique_ptr<MidiOutConnection> port, const ModuleControls& controls);
  ModuleDriver(ModuleDriver&&) = default;
  // Releases every note.
  ~ModuleDriver();

  // A message of the song, our own short system messages included.
  void play(synth::MidiMessage message);
  // A message of a live player, which passes as it is.
  void send(synth::MidiMessage message);
  void set_controls(const ModuleControls& controls);
  // Releases every note and puts the module into its General MIDI state.
  void reset();

 private:
  // For each note of the song, the note that the module is sounding for it.
  using SoundingNotes = std::array<std::optional<std::uint8_t>, synth::midi::key_count>;

  void note_on(synth::MidiMessage message);
  void note_off(std::size_t channel, std::size_t note, std::uint8_t velocity = 0);
  void release_channel(std::size_t channel);
  void release_all();
  void system_on();
  void set_drum_part(std::uint8_t channel, bool drums);
  void send_volume();

  std::unique_ptr<MidiOutConnection> port_;
  ModuleControls controls_;
  std::array<SoundingNotes, synth::midi::channel_count> sounding_{};
  std::bitset<synth::midi::channel_count> drum_parts_;  // besides the drum channel itself
};

}  // namespace zov::player
