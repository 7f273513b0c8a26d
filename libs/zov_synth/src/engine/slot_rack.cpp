/*
 * Owns the slots, hands each MIDI message to those that serve its channel, and remembers the last
 * program and chosen controllers of every channel. A slot added in mid-song is brought up to date
 * from that memory.
 */
#include "engine/slot_rack.h"

namespace zov::synth {

SlotRack::SlotRack(float rate) : rate_(rate) {
  // Room for all slots at once, so adding one never reallocates.
  slots_.reserve(max_slots);
}

bool SlotRack::any_solo() const {
  const auto is_soloed = [](const ChannelStrip& strip) { return strip.params().solo; };
  return std::ranges::any_of(slots_, [&](const SlotPtr& slot) {
    return slot->layout().solo || std::ranges::any_of(slot->strips(), is_soloed);
  });
}

SlotPtr SlotRack::add(SlotPtr slot) {
  // A slot that does not fit goes back to the caller; a null result means that it was taken, or
  // that none was given.
  if (!slot || slots_.size() == max_slots) return slot;
  slot->configure(settings_);
  for (const auto& channel : chase_) {
    for (const auto& message : channel) {
      // The program is the last entry of a channel, so it is replayed after the controllers.
      if (message && slot->serves(message->channel())) slot->midi(*message, rate_);
    }
  }
  slots_.push_back(std::move(slot));
  return nullptr;
}

SlotPtr SlotRack::remove(std::size_t index) {
  if (index >= slots_.size()) return nullptr;
  SlotPtr slot = std::move(slots_[index]);
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
  return slot;
}

void SlotRack::apply_midi(MidiMessage message, float note_pan) {
  // Remembered even when no slot serves the channel, as one added later may.
  remember(message);
  for (const auto& slot : slots_) {
    // System messages belong to no channel and reach every slot.
    if (message.status == midi::system || slot->serves(message.channel()))
      slot->midi(message, rate_, note_pan);
  }
}

void SlotRack::remember(MidiMessage message) {
  if (message.is_system_reset()) {
    chase_ = {};
  } else if (message.kind() == midi::program_change) {
    chase_[message.channel()].back() = message;
  } else if (message.kind() == midi::control_change) {
    for (std::size_t i = 0; i < chased_controllers.size(); ++i) {
      if (message.data1 == chased_controllers[i]) chase_[message.channel()][i] = message;
    }
  }
}

}  // namespace zov::synth
