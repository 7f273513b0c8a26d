/*
 * Builds a MIDI file that sounds no note and lasts the given number of milliseconds. With quarters
 * of half a second and 500 ticks in each, one tick is one millisecond, so the length is used as a
 * delta time unchanged.
 */
#include "zov_song/silent_midi.h"

#include "zov_ncnparser/midi_events.h"

namespace zov::song {

namespace {

constexpr std::uint16_t ticks_per_quarter = 500;
constexpr std::uint8_t half_second_quarters[] = {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
constexpr std::uint8_t all_notes_off[] = {0xB0, 0x7B, 0x00};
constexpr std::uint8_t end_of_track[] = {0xFF, 0x2F, 0x00};

}  // namespace

Bytes silent_midi(std::uint32_t length_ms) {
  ByteWriter track;
  const auto add = [&](std::uint32_t delta, ByteSpan event) {
    ncn::write_variable_length(track, delta);
    track.bytes(event);
  };
  add(0, half_second_quarters);
  add(0, all_notes_off);
  add(length_ms, all_notes_off);  // End of Track alone would not count towards the length
  add(0, end_of_track);

  ByteWriter file;
  file.text("MThd").u32_be(6).u16_be(0).u16_be(1).u16_be(ticks_per_quarter);
  // The chunk header states the track's size, so the track has to be finished first.
  file.text("MTrk").u32_be(static_cast<std::uint32_t>(track.size())).bytes(track.view());
  return file.take();
}

}  // namespace zov::song
