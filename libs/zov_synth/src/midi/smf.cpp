/*
 * Parses a Standard MIDI File into one song in order of time. `parse` unwraps a RIFF container,
 * reads the header, gathers the tracks, merges them by tick and converts ticks to seconds with a
 * `TempoMap`. A bad header, or a file without tracks or channel events, is an error; a read that
 * fails among the tracks just ends the list, and those before it are kept.
 */
#include "zov_synth/midi/smf.h"

#include <algorithm>

#include "midi/track_reader.h"
#include "zov_base/byte_reader.h"
#include "zov_base/riff.h"

namespace zov::synth::smf {
namespace {

constexpr const char* not_midi = "not a Standard MIDI File";
constexpr std::uint32_t header_size = 6;
// Some files declare fewer tracks than they hold.
constexpr std::size_t tracks_read_per_declared = 4;

struct Header {
  std::uint16_t format = 0;
  std::uint16_t declared_tracks = 0;
  std::uint16_t division = 0;
};

Result<Header> read_header(ByteReader& in) {
  if (ZOV_TRY(in.tag()) != "MThd") return fail(not_midi);
  const auto size = ZOV_TRY(in.u32_be());
  Header header;
  header.format = ZOV_TRY(in.u16_be());
  header.declared_tracks = ZOV_TRY(in.u16_be());
  header.division = ZOV_TRY(in.u16_be());
  // Must come before the subtraction, which is unsigned: a size of 4 would wrap to a huge count.
  // Bytes beyond the six known ones are skipped.
  if (size < header_size) return fail("bad MThd length");
  in.bytes_up_to(size - header_size);
  return header;
}

Result<ByteSpan> next_track_chunk(ByteReader& in) {
  while (true) {
    const auto id = ZOV_TRY(in.tag());
    // The data is taken before the id is tested, so a chunk of another kind is stepped over. The
    // loop ends at a track or at a failed read.
    const auto data = in.bytes_up_to(ZOV_TRY(in.u32_be()));
    if (id == "MTrk") return data;
  }
}

std::vector<Track> read_tracks(ByteReader& in, const Header& header) {
  // A header that declares 0 tracks is treated as declaring 1, so up to 4 are read.
  const auto limit = tracks_read_per_declared * std::max<std::size_t>(header.declared_tracks, 1);
  std::vector<Track> tracks;
  while (tracks.size() < limit) {
    const auto data = next_track_chunk(in);
    if (!data) break;
    tracks.push_back(read_track(*data));
  }
  return tracks;
}

// All formats play as if their tracks ran together. The name is the first track's.
Track merge(const std::vector<Track>& tracks) {
  // Needs at least one track; `parse` checks for that before the call.
  Track all{.name = tracks.front().name};
  for (const auto& track : tracks) {
    std::ranges::copy(track.events, std::back_inserter(all.events));
    std::ranges::copy(track.tempo_changes, std::back_inserter(all.tempo_changes));
    all.last_tick = std::max(all.last_tick, track.last_tick);
  }
  // Within a tick the event's rank decides. The sort is stable, so events equal in both stay in
  // the order of their tracks and of the file. The tempo changes are left unsorted here, since
  // `TempoMap` sorts them itself.
  std::ranges::stable_sort(all.events, {},
                           [](const TickEvent& e) { return std::pair(e.tick, e.event.rank()); });
  return all;
}

}  // namespace

Result<Smf> parse(ByteSpan bytes, std::string_view fallback_name) {
  ByteReader in(riff::unwrapped(bytes, "RMID"), not_midi);
  const auto header = ZOV_TRY(read_header(in));
  const auto tracks = read_tracks(in, header);
  if (tracks.empty()) return fail("no MTrk chunks");
  const auto merged = merge(tracks);
  if (merged.events.empty()) return fail("file contains no channel events");

  const TempoMap tempo(header.division, merged.tempo_changes);
  // The last event is also the latest, thanks to the sort in `merge`, and exists because of the
  // check above. The duration covers it even if it lies beyond `last_tick`.
  Smf song{.name = merged.name.empty() ? std::string(fallback_name) : merged.name,
           .beats = tempo.beats(merged.last_tick),
           .tracks = tracks.size(),
           .duration = tempo.seconds_at(std::max(merged.last_tick, merged.events.back().tick)),
           .bpm = tempo.start_bpm(),
           .format = header.format};
  song.events.reserve(merged.events.size());
  // Copied, because `merged` is const and the event gets its time here.
  for (auto [tick, event] : merged.events) {
    event.time = tempo.seconds_at(tick);
    // One bit per channel: notes on channels 0 and 9 give 1 + 512 = 513.
    if (event.is_note_on()) song.note_channels |= 1u << event.channel();
    song.events.push_back(event);
  }
  return song;
}

}  // namespace zov::synth::smf
