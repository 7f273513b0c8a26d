// The engine's slots, and the door through which every MIDI message reaches them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "voice/slot.h"

namespace zov::synth {

class SlotRack {
 public:
  explicit SlotRack(float rate);

  std::span<const SlotPtr> slots() const { return slots_; }
  // Null for an index that has no slot.
  Slot* find(std::size_t index) const { return index < slots_.size() ? slots_[index].get() : nullptr; }
  bool any_solo() const;

  // The newcomer starts with the banks, programs and levels in force. It comes back when the rack is full.
  [[nodiscard]] SlotPtr add(SlotPtr slot);
  [[nodiscard]] SlotPtr remove(std::size_t index);

  // `change` edits the `VoiceSettings` of all slots, present and future.
  void reconfigure(auto change) {
    change(settings_);
    for (const auto& slot : slots_) slot->configure(settings_);
  }

  // `note_pan` is added to the voices that this very message starts.
  void apply_midi(MidiMessage message, float note_pan = 0);

 private:
  // In the order in which they are replayed.
  static constexpr std::array chased_controllers = {
      midi::cc::bank_msb,   midi::cc::bank_lsb,    midi::cc::volume,     midi::cc::pan,
      midi::cc::expression, midi::cc::reverb_send, midi::cc::chorus_send};
  // The last message for each of those controllers, and then the last program change.
  using LastSettings = std::array<std::optional<MidiMessage>, chased_controllers.size() + 1>;

  void remember(MidiMessage message);

  float rate_;
  std::vector<SlotPtr> slots_;
  VoiceSettings settings_;
  std::array<LastSettings, midi::channel_count> chase_{};
};

}  // namespace zov::synth
