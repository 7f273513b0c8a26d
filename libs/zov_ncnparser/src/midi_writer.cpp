/*
 * Collects events by absolute tick and writes them out as a Standard MIDI File. The track's
 * methods for notes, programs, controls, tempos and meta events all end in event(), which stores
 * the finished bytes; bytes() turns ticks into delta times, and midi_file hands the bodies to
 * raw_midi_file, which adds the header and chunk heads.
 */
#include "zov_ncnparser/midi_writer.h"

#include "zov_ncnparser/midi_events.h"

namespace zov::ncn {

namespace {

Bytes channel_message(ChannelMessage message, int channel, std::initializer_list<int> data) {
  ByteWriter out;
  // The channel must lie within 0 to 15, or it would alter the message's half of the byte: 0x90
  // with channel 2 makes 0x92.
  out.u8(static_cast<std::uint8_t>(static_cast<int>(message) | channel));
  for (const int byte : data) out.u8(static_cast<std::uint8_t>(byte));
  return out.take();
}

std::uint32_t size_of(ByteSpan bytes) {
  return static_cast<std::uint32_t>(bytes.size());
}

}  // namespace

MidiTrack& MidiTrack::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  event(tick, channel_message(ChannelMessage::note_on, channel, {key, velocity}));
  return event(tick + length, channel_message(ChannelMessage::note_off, channel, {key, 0}));
}

MidiTrack& MidiTrack::program(std::uint32_t tick, int channel, int program) {
  return event(tick, channel_message(ChannelMessage::program_change, channel, {program}));
}

MidiTrack& MidiTrack::control(std::uint32_t tick, int channel, int controller, int value) {
  return event(tick, channel_message(ChannelMessage::control_change, channel, {controller, value}));
}

MidiTrack& MidiTrack::tempo(std::uint32_t tick, std::uint32_t micros_per_quarter) {
  constexpr auto type = static_cast<std::uint8_t>(MetaType::set_tempo);
  // The view points into a temporary writer that lives until this statement ends, by which time
  // meta has copied the bytes.
  return meta(tick, type, text_of(ByteWriter().u24_be(micros_per_quarter).view()));
}

MidiTrack& MidiTrack::meta(std::uint32_t tick, std::uint8_t type, std::string_view data) {
  ByteWriter out;
  out.u8(meta_status).u8(type);
  write_variable_length(out, size_of(bytes_of(data)));
  return event(tick, out.text(data).take());
}

MidiTrack& MidiTrack::event(std::uint32_t tick, Bytes bytes) {
  events_.emplace(tick, std::move(bytes));
  return *this;
}

Bytes MidiTrack::bytes() const {
  ByteWriter out;
  std::uint32_t now = 0;
  for (const auto& [tick, event] : events_) {
    // The map is sorted, so the subtraction can't wrap: ticks 0, 480 and 480 give deltas 0, 480
    // and 0.
    write_variable_length(out, tick - now);
    now = tick;
    out.bytes(event);
  }
  return out.u8(0).u8(meta_status).u8(static_cast<std::uint8_t>(MetaType::end_of_track)).u8(0).take();
}

Bytes midi_file(const std::vector<MidiTrack>& tracks, std::uint16_t division) {
  std::vector<Bytes> bodies;
  for (const auto& track : tracks) bodies.push_back(track.bytes());
  return raw_midi_file(bodies, division);
}

Bytes raw_midi_file(const std::vector<Bytes>& track_bodies, std::uint16_t division) {
  const auto tracks = static_cast<std::uint16_t>(track_bodies.size());
  ByteWriter out;
  // Six is the size of the three 16-bit fields that follow; format 1 marks more than one track.
  out.text("MThd").u32_be(6).u16_be(tracks > 1 ? 1 : 0).u16_be(tracks).u16_be(division);
  for (const auto& body : track_bodies) out.text("MTrk").u32_be(size_of(body)).bytes(body);
  return out.take();
}

}  // namespace zov::ncn
