/*
 * Sorts what arrives on the MIDI ports into music and commands. On the ports' threads, on_message
 * puts a bound or learned control into the event queue and returns what is left to be played. The
 * UI thread empties that queue and replaces the bindings. The two sides meet only in atomics and
 * the queue; pressed_ is a plain bitset and belongs to the UI thread.
 */
#include "midi/midi_in.h"

namespace zov::player {
namespace {

namespace midi = synth::midi;
using config::Trigger;
using synth::MidiMessage;

constexpr std::uint8_t lowest_pressed_controller = 64;

bool is_about_a_key(MidiMessage message) {
  return message.kind() == midi::note_off || message.kind() == midi::note_on ||
         message.kind() == midi::key_pressure;
}

// Electronic kits send notes of their own for the edge of the hi-hat.
std::uint8_t general_midi_drum(std::uint8_t note) {
  constexpr std::uint8_t closed_edge = 22, closed_hi_hat = 42;
  constexpr std::uint8_t open_edge = 26, open_hi_hat = 46;
  return note == closed_edge ? closed_hi_hat : note == open_edge ? open_hi_hat : note;
}

// Nothing for a stored trigger that no message can match.
std::optional<std::size_t> index_of(Trigger trigger) {
  if (trigger.ch >= midi::channel_count || trigger.num >= midi::key_count) return std::nullopt;
  // Controllers take the first 16 rows and notes the next 16, so a note on channel 9 is in row 25.
  const std::size_t row = (trigger.kind == Trigger::Kind::note ? midi::channel_count : 0) + trigger.ch;
  return row * midi::key_count + trigger.num;
}

std::optional<MidiMessage> system_message(ByteSpan bytes) {
  const auto message = synth::sysex_reset_kind(bytes);
  if (!message) return std::nullopt;
  return MidiMessage{(*message)[0], (*message)[1], (*message)[2]};
}

}  // namespace

std::optional<MidiMessage> MidiIn::on_message(ByteSpan bytes, std::optional<std::uint8_t> channel) {
  if (bytes.size() < 2 || bytes[0] < midi::note_off || bytes[0] > midi::system) return std::nullopt;
  if (bytes[0] == midi::system) return system_message(bytes);

  auto message = MidiMessage{bytes[0], bytes[1], bytes.size() > 2 ? bytes[2] : std::uint8_t{0}}.masked();
  // Stored before the checks below, so last() also tells of a message that is bound, being learned
  // or cut short.
  last_ = std::uint32_t{message.status} << 16 | std::uint32_t{message.data1} << 8 | message.data2;
  if (bytes.size() < message.length() || take_as_control(message)) return std::nullopt;

  // Moved only after the controls were matched, so a binding goes by the channel the device sends
  // on, and the drum notes below by the new one. With channel 9, status 0x93 becomes 0x99.
  if (channel) message.status = message.kind() | (*channel & 0x0F);
  if (message.channel() == midi::drum_channel && is_about_a_key(message)) {
    message.data1 = general_midi_drum(message.data1);
  }
  return message;
}

bool MidiIn::take_as_control(MidiMessage message) {
  const bool is_note = message.kind() == midi::note_on || message.kind() == midi::note_off;
  if (!is_note && message.kind() != midi::control_change) return false;
  const Trigger trigger{is_note ? Trigger::Kind::note : Trigger::Kind::cc, message.channel(), message.data1};
  const std::uint8_t value = message.kind() == midi::note_off ? 0 : message.data2;

  if (learning) {
    const bool is_release = is_note && value == 0;
    // Several ports can get here at once, and the exchange lets one of them report. A release
    // leaves learning on, so letting go of an earlier key is not learned.
    if (!is_release && learning.exchange(false)) queue({MidiInEvent::Kind::learned, trigger});
    return true;
  }
  if (!bound_[*index_of(trigger)]) return false;
  queue({MidiInEvent::Kind::fired, trigger, value});
  return true;
}

void MidiIn::set_triggers(std::span<const config::Bind> binds) {
  std::bitset<trigger_count> wanted;
  for (const auto& bind : binds) {
    if (const auto index = index_of(bind.trigger)) wanted.set(*index);
  }
  // Written from a finished set, so a control that stays bound never reads as unbound in between.
  for (std::size_t index = 0; index < trigger_count; ++index) bound_[index] = wanted[index];
}

void MidiIn::queue(MidiInEvent event) {
  if (events_.try_push(std::move(event))) queued_.fetch_add(1, std::memory_order_relaxed);
}

void MidiIn::drain_events(std::vector<MidiInEvent>& events) {
  events.clear();
  while (const auto event = events_.try_pop()) events.push_back(*event);
}

std::vector<MidiInEvent> MidiIn::drain_events() {
  std::vector<MidiInEvent> events;
  drain_events(events);
  return events;
}

// Compares with the state kept from the last call, so a button counts once until it is let go: the
// controller values 0, 70, 90, 10, 64 give a press at 70 and at 64.
bool MidiIn::trigger_pressed(Trigger trigger, std::uint8_t value) {
  const auto index = index_of(trigger);
  if (!index) return false;
  const bool was_pressed = pressed_[*index];
  pressed_[*index] = trigger.kind == Trigger::Kind::note ? value > 0 : value >= lowest_pressed_controller;
  return pressed_[*index] && !was_pressed;
}

std::optional<MidiMessage> MidiIn::last() const {
  const std::uint32_t word = last_;
  // A stored status byte is at least 0x80, so zero means that nothing has come yet.
  if (word == 0) return std::nullopt;
  return MidiMessage{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                     static_cast<std::uint8_t>(word)};
}

}  // namespace zov::player
