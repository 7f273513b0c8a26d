/*
 * Turns the song into bytes for an external module and remembers in sounding_ which pitch was sent
 * for each note. Note-offs and key pressure look the pitch up there, so the key can change while
 * notes sound: with transpose +2, note 60 sounds as 62, and its note-off still sends 62 after
 * transpose is back to 0. Live messages go through send alone and are not recorded. Nothing is
 * locked, so one thread must own the driver, as in MidiOut::run.
 */
#include "midi/module_driver.h"

#include <utility>

namespace zov::player {
namespace {

namespace midi = synth::midi;
using synth::MidiMessage;

constexpr std::array<std::uint8_t, 6> general_midi_system_on = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};

// GS numbers its parts with the drum channel first.
std::uint8_t gs_part_block(std::uint8_t channel) {
  constexpr std::uint8_t first_block = 0x10;
  // Channel 9 gives 0x10, channels 0 to 8 give 0x11 to 0x19, and 10 to 15 give 0x1A to 0x1F.
  if (channel == midi::drum_channel) return first_block;
  return first_block + (channel < midi::drum_channel ? channel + 1 : channel);
}

}  // namespace

ModuleDriver::ModuleDriver(std::unique_ptr<MidiOutConnection> port, const ModuleControls& controls)
    : port_(std::move(port)), controls_(controls) {}

ModuleDriver::~ModuleDriver() {
  // A driver that was moved from has no port and nothing to release.
  if (port_) release_all();
}

void ModuleDriver::play(MidiMessage message) {
  message = message.masked();
  switch (message.kind()) {
    case midi::note_on:
      return message.data2 > 0 ? note_on(message) : note_off(message.channel(), message.data1);
    case midi::note_off: return note_off(message.channel(), message.data1, message.data2);
    case midi::key_pressure:
      if (const auto note = sounding_[message.channel()][message.data1])
        send({message.status, *note, message.data2});
      return;
    case midi::control_change:
      if (message.data1 == midi::cc::all_sound_off || message.data1 == midi::cc::all_notes_off) {
        // The message itself silences these notes in the module, so their later note-offs are not
        // sent.
        sounding_[message.channel()] = {};
      }
      return send(message);
    case midi::system:
      if (message.data1 == midi::system_reset) {
        system_on();
        send_volume();
      } else if (message.data1 == midi::drum_mode) {
        set_drum_part(message.data2 & 0x0F, (message.data2 & midi::drum_mode_on) != 0);
      }
      return;
    default: return send(message);
  }
}

void ModuleDriver::send(MidiMessage message) {
  const std::array bytes = {message.status, message.data1, message.data2};
  port_->send(ByteSpan(bytes).first(message.length()));
}

void ModuleDriver::set_controls(const ModuleControls& controls) {
  const auto before = std::exchange(controls_, controls);
  for (std::size_t channel = 0; channel < midi::channel_count; ++channel) {
    // Only a channel that has just become muted needs this; note_on holds back its later notes.
    if (controls.mute[channel] && !before.mute[channel]) release_channel(channel);
  }
  if (controls.volume != before.volume) send_volume();
}

void ModuleDriver::reset() {
  system_on();
  release_all();
  send_volume();
}

void ModuleDriver::note_on(MidiMessage message) {
  const auto channel = message.channel();
  const bool is_drums = channel == midi::drum_channel || drum_parts_[channel];
  const int note = message.data1 + (is_drums ? 0 : controls_.transpose);
  // A note moved out of range, such as 126 with +3, is dropped and not recorded.
  if (controls_.mute[channel] || note < 0 || note >= midi::key_count) return;
  // A key struck again is released first, since sounding_ has one place for it.
  note_off(channel, message.data1);
  sounding_[channel][message.data1] = static_cast<std::uint8_t>(note);
  send({message.status, static_cast<std::uint8_t>(note), message.data2});
}

void ModuleDriver::note_off(std::size_t channel, std::size_t note, std::uint8_t velocity) {
  if (const auto sounding = std::exchange(sounding_[channel][note], std::nullopt)) {
    send(MidiMessage::make(midi::note_off, channel, *sounding, velocity));
  }
}

void ModuleDriver::release_channel(std::size_t channel) {
  for (std::size_t note = 0; note < midi::key_count; ++note) note_off(channel, note);
}

void ModuleDriver::release_all() {
  for (std::size_t channel = 0; channel < midi::channel_count; ++channel) {
    release_channel(channel);
    // A held pedal would keep released notes ringing. The All Notes Off after it is for live
    // notes, which sounding_ does not know.
    send(MidiMessage::control(channel, midi::cc::sustain, 0));
    send(MidiMessage::control(channel, midi::cc::all_notes_off, 0));
  }
}

// The module also forgets its master volume.
void ModuleDriver::system_on() {
  port_->send(general_midi_system_on);
  // The module's parts are back at their defaults, with drums on the drum channel alone, and this
  // must agree.
  drum_parts_.reset();
}

// We do not know the module's make, so it is told in both the GS and the XG way.
void ModuleDriver::set_drum_part(std::uint8_t channel, bool drums) {
  drum_parts_[channel] = drums;
  const std::uint8_t mode = drums ? 1 : 0;
  const std::uint8_t block = gs_part_block(channel);
  // Brings the sum of the address, the mode and itself to a multiple of 128: channel 0 as drums
  // sums to 103, so 25 is sent.
  const std::uint8_t checksum = -(0x40 + block + 0x15 + mode) & 0x7F;
  port_->send(Bytes{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, block, 0x15, mode, checksum, 0xF7});
  port_->send(Bytes{0xF0, 0x43, 0x10, 0x4C, 0x08, channel, 0x07, mode, 0xF7});
}

void ModuleDriver::send_volume() {
  const auto volume = std::min(controls_.volume, ModuleControls::full_volume);
  // The 14 bits go out as two groups of seven, the low one first: 4096 becomes 0 and 32.
  const std::uint8_t low = volume & 0x7F;
  const std::uint8_t high = volume >> 7 & 0x7F;
  port_->send(Bytes{0xF0, 0x7F, 0x7F, 0x04, 0x01, low, high, 0xF7});
}

}  // namespace zov::player
