/*
 * Reads a MIDI file into its timing, length and tempo changes, passing events to a listener on the
 * way. The header comes first and settles the ticks per quarter; then the chunks are walked in
 * file order, and each MTrk body goes through a TrackReader, adding to the one NcnMidi that the
 * tracks share. A bad header is the only thing parse_midi fails on.
 */
#include "zov_ncnparser/midi.h"

#include <algorithm>

#include "read_ncn_file.h"
#include "track_reader.h"
#include "zov_base/riff.h"

namespace zov::ncn {

namespace {

constexpr std::string_view header_tag = "MThd";
constexpr const char* missing_header = "missing MThd header";
constexpr std::size_t chunk_head_size = 8;
constexpr std::uint16_t smpte_flag = 0x8000;
constexpr std::uint16_t smpte_ticks_per_quarter = 96;

Smpte smpte_timing(std::uint16_t division) {
  // The high byte holds the frame rate negated: for 0xE728 it is 0xE7, or 231, and -231 cut to
  // eight bits is 25 frames, with 0x28, or 40, ticks each.
  const auto rate = static_cast<std::int8_t>(-(division >> 8));
  const bool drops_frames = rate == 29;
  return {.fps = drops_frames ? 29.97 : rate, .ticks_per_frame = static_cast<std::uint16_t>(division & 0xFF)};
}

// Leaves the reader at the end that the header claims for itself, be that before or after its fields.
Result<NcnMidi> read_header(ByteReader& in) {
  if (in.tag() != header_tag) return fail(missing_header);
  const auto size = ZOV_TRY(in.u32_be());
  ByteReader fields = in;
  in.bytes_up_to(size);

  NcnMidi midi;
  midi.format = ZOV_TRY(fields.u16_be());
  midi.tracks = ZOV_TRY(fields.u16_be());
  const auto division = ZOV_TRY(fields.u16_be());
  if (division & smpte_flag) {
    midi.timing = smpte_timing(division);
    midi.ticks_per_quarter = smpte_ticks_per_quarter;
  } else {
    midi.ticks_per_quarter = std::max<std::uint16_t>(division, 1);
  }
  return midi;
}

// 0 for any event that is not a usable Set Tempo.
std::uint32_t tempo_of(const MidiEvent& event) {
  if (event.meta != MetaType::set_tempo || event.data.size() < 3) return 0;
  // Three bytes, highest first: 07 A1 20 gives 500000.
  return event.data[0] << 16 | event.data[1] << 8 | event.data[2];
}

void read_track(ByteSpan bytes, NcnMidi& midi, MidiListener& listener) {
  TrackReader track(bytes);
  while (const auto event = track.next()) {
    if (!listener.on_event(*event)) break;
    midi.length = std::max(midi.length, event->tick);
    if (const auto tempo = tempo_of(*event)) midi.tempos.push_back({event->tick, tempo});
  }
  listener.on_track_end(track.tick());
}

}  // namespace

Result<NcnMidi, NcnError> parse_midi(ByteSpan bytes, MidiListener& listener) {
  ByteReader in(riff::unwrapped(bytes, "RMID"));
  auto midi = read_header(in);
  if (!midi) return fail_with(NcnError::midi(missing_header));

  // Eight bytes hold a tag and a size, so both reads below can be dereferenced; a shorter tail is
  // ignored.
  while (in.remaining() >= chunk_head_size) {
    const auto tag = *in.tag();
    const auto body = in.bytes_up_to(*in.u32_be());
    if (tag == "MTrk") read_track(body, *midi, listener);
  }
  // Tracks are read one after another, so their tempos can arrive out of tick order; a stable sort
  // leaves the later track's change last at a shared tick.
  std::ranges::stable_sort(midi->tempos, {}, &TempoChange::tick);
  return std::move(*midi);
}

Result<NcnMidi, NcnError> parse_midi(ByteSpan bytes) {
  MidiListener nobody;
  return parse_midi(bytes, nobody);
}

bool has_midi_header(ByteSpan bytes) {
  ByteReader in(riff::unwrapped(bytes, "RMID"));
  return read_header(in).has_value();
}

Result<NcnMidi, NcnError> read_midi_file(std::string_view path) {
  const auto bytes = ZOV_TRY(read_ncn_file(path));
  auto midi = parse_midi(from_first_header(bytes));
  if (!midi) return fail_with(NcnError::midi(missing_header, path));
  return midi;
}

ByteSpan from_first_header(ByteSpan bytes) {
  const auto start = text_of(bytes).find(header_tag);
  return start == std::string_view::npos ? bytes : bytes.subspan(start);
}

}  // namespace zov::ncn
