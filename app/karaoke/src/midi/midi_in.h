// What all MIDI inputs share: the controls that are bound to actions, and the learning of a new one.
#pragma once

#include <atomic>
#include <bitset>
#include <optional>
#include <span>

#include "config/midi_binds.h"
#include "zov_base/bytes.h"
#include "zov_base/lock_free_queue.h"
#include "zov_synth/engine/midi_message.h"

namespace zov::player {

struct MidiInEvent {
  enum class Kind : std::uint8_t { fired, learned };

  Kind kind = Kind::fired;
  config::Trigger trigger;
  std::uint8_t value = 0;  // of a fired trigger: the controller's value, or the velocity; 0 for a release

  bool operator==(const MidiInEvent&) const = default;
};

class MidiIn {
 public:
  static constexpr std::size_t event_capacity = 512;

  // On the ports' threads; never waits. Gives what is to be played, which is nothing for a bound or learned
  // control. `channel` moves the message to that channel.
  std::optional<synth::MidiMessage> on_message(ByteSpan bytes, std::optional<std::uint8_t> channel);

  // The rest is for the UI thread.
  void set_triggers(std::span<const config::Bind> binds);
  // Into `events`, which is cleared first and keeps its memory.
  void drain_events(std::vector<MidiInEvent>& events);
  std::vector<MidiInEvent> drain_events();
  // Counts every event queued, so that a port's thread can tell that it should wake the UI.
  std::uint64_t queued() const { return queued_.load(std::memory_order_relaxed); }
  // True when the value is a new press of the key or button.
  bool trigger_pressed(config::Trigger trigger, std::uint8_t value);
  // The last channel message, as it came.
  std::optional<synth::MidiMessage> last() const;

  std::atomic<bool> learning = false;  // the next control is reported, and this is cleared

 private:
  static constexpr std::size_t trigger_count = 2 * synth::midi::channel_count * synth::midi::key_count;
  void queue(MidiInEvent event);

  bool take_as_control(synth::MidiMessage message);

  std::array<std::atomic<bool>, trigger_count> bound_{};
  std::bitset<trigger_count> pressed_;
  std::atomic<std::uint32_t> last_ = 0;
  std::atomic<std::uint64_t> queued_ = 0;
  LockFreeQueue<MidiInEvent> events_{event_capacity};
};

}  // namespace zov::player
