// One instrument on a set of MIDI channels: it turns their messages into voices, and renders the voices into
// its own channel strips.
#pragma once

#include <array>
#include <memory>

#include "mixer/channel_strip.h"
#include "voice/channel_state.h"
#include "voice/voice_pool.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/engine/midi_message.h"
#include "zov_synth/engine/slot_layout.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::synth {

// What the engine sets for all of its slots alike.
struct VoiceSettings {
  PieceValues piece_tune{};   // cents
  PieceValues piece_decay{};  // seconds
  std::size_t voice_limit = max_voices;
  bool cheap_interp = false;
};

class Slot {
 public:
  Slot(SharedInstrument instrument, std::size_t preset, const SlotLayout& layout,
       std::span<const StripParams> strips, const DrumMap& drums);

  const SlotLayout& layout() const { return layout_; }
  bool serves(std::size_t channel) const { return layout_.channels[channel]; }
  std::size_t preset() const { return preset_; }
  const ChannelState& channel(std::size_t channel) const { return channels_[channel]; }
  const VoicePool& voices() const { return voices_; }
  std::span<ChannelStrip> strips() { return strips_; }
  std::span<const ChannelStrip> strips() const { return strips_; }
  ChannelSnapshot channel_snapshot(std::size_t channel, std::uint8_t voice_count) const;

  void configure(const VoiceSettings& settings);
  // Releases the notes of the channels that the slot gives up.
  void set_layout(const SlotLayout& layout);
  void set_program_map(const ProgramMap& map) { program_map_ = map; }
  // Without a preset, or with one that does not exist, the channel follows the song again.
  void pin_preset(std::size_t channel, std::optional<std::size_t> preset);

  // `note_pan` is added to the voices that this very message starts.
  void midi(MidiMessage message, float rate, float note_pan = 0);

  void all_notes_off(std::size_t channel);
  void release_all();
  void fade_out();
  void cut_all();
  void reset_channels();

  // Adds the voices to the strips. A strip that none reached is left unwritten, not cleared.
  void render(std::size_t frames);

 private:
  // A key going down or coming up.
  struct Keystroke {
    std::uint8_t channel = 0;
    std::uint8_t key = 0;
    std::uint8_t velocity = 0;
    Trigger trigger = Trigger::note_on;
    float pan = 0;
  };

  void control_change(std::size_t channel, std::uint8_t controller, std::uint8_t value);
  void system_event(MidiMessage message);
  void set_sustain(std::size_t channel, bool down);
  void follow_program(ChannelState& channel);
  std::size_t preset_for(std::size_t channel) const;
  bool is_multi_channel() const { return layout_.channels.count() > 1; }

  void note_on(const Keystroke& stroke, float rate);
  void note_off(std::uint8_t channel, std::uint8_t key, float rate);
  bool accepts(const Keystroke& stroke) const;
  void start_voices(const Keystroke& stroke, float rate);
  Note note_for(const Keystroke& stroke) const;
  std::span<const Region* const> match_regions(const Preset& preset, const Note& note, Trigger trigger,
                                               float chance);
  float next_random();

  SharedInstrument instrument_;
  std::size_t preset_;
  std::optional<std::size_t> drum_preset_;
  ProgramMap program_map_;
  SlotLayout layout_;
  DrumMap drums_;
  VoiceSettings settings_;

  std::array<ChannelState, midi::channel_count> channels_;
  // The velocity of each key that is down, which its release trigger will sound with.
  std::array<std::array<std::uint8_t, midi::key_count>, midi::channel_count> held_{};
  std::uint32_t note_count_ = 0;
  std::uint32_t random_ = 0x9E3779B9;
  std::array<const Region*, 256> matched_{};

  VoicePool voices_;
  VoiceScratch scratch_;
  std::array<ChannelStrip, strips_per_slot> strips_;
};

}  // namespace zov::synth
