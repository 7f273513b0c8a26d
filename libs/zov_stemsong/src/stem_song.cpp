/*
 * Turns the bytes of a stem song into a `StemSong`, or into the first error met on the way.
 * Control runs from the path to the file's bytes, then to the unsealed header and payload, and
 * `parse` does the rest: details from the header, tracks and lyrics from the payload's chunks.
 * Reading the details alone shares the header step and builds no tracks.
 */
#include "zov_stemsong/stem_song.h"

#include <algorithm>

#include "zov_base/file.h"
#include "zov_song/audio_song.h"
#include "zov_song/chunks.h"
#include "zov_song/seal.h"

namespace zov::stemsong {

namespace {

constexpr std::string_view tracks_tag = "TRKS";

// In the order of `StemRole`.
constexpr std::string_view role_names[] = {"kick", "snare",   "tom1",    "tom2",   "hihat",   "cymbals",
                                           "bass", "guitar1", "guitar2", "keys",   "strings", "brass",
                                           "perc", "other",   "lead",    "backing"};

Result<std::vector<song::TrackRecord>> read_track_list(ByteSpan data) {
  ByteReader in(data, "the tracks are cut short");
  const auto count = ZOV_TRY(song::read_track_count(in));
  // Nothing is reserved from `count`, which comes from the file: a list that claims 3 tracks and
  // holds 2 fails at the third read. Bytes after the last counted record are ignored.
  std::vector<song::TrackRecord> records;
  while (records.size() < count) records.push_back(ZOV_TRY(song::read_track_record(in)));
  return records;
}

Result<std::vector<Track>> read_tracks(ByteSpan data) {
  const auto records = ZOV_TRY(read_track_list(data));
  std::vector<Track> tracks;
  for (const auto& record : records) {
    auto info = TrackInfo::from_json(record.json);
    if (!info) return fail("a track's details are damaged: {}", info.error().message);
    tracks.push_back({std::move(*info), to_bytes(record.audio)});
  }
  return tracks;
}

}  // namespace

// The index in `role_names` becomes the enumerator, so both lists must change together: "hihat" is
// at index 4, which is `StemRole::hihat`. Parsing does not call this, so a track with an unknown
// role still loads.
std::optional<StemRole> stem_role_from_name(std::string_view name) {
  const auto* found = std::ranges::find(role_names, name);
  if (found == std::end(role_names)) return std::nullopt;
  return static_cast<StemRole>(found - role_names);
}

Result<StemSong> StemSong::read_file(std::string_view path) {
  auto file = zov::read_file(path);
  // Only a failure to read the file gets the path in front; errors from `from_bytes` go up as they
  // are.
  if (!file) return fail("{}: {}", path, file.error().message);
  return from_bytes(std::move(*file));
}

Result<StemSong> StemSong::from_bytes(Bytes file) {
  const auto contents = ZOV_TRY(song::seal::open(std::move(file)));
  return parse(contents.header, contents.payload);
}

Result<StemSong> StemSong::parse(ByteSpan header, ByteSpan payload) {
  StemSong parsed;
  parsed.meta = ZOV_TRY(song::read_details<StemMeta>(header));
  const auto chunks = ZOV_TRY(song::read_chunks(payload));
  // Chunks with other tags are skipped. When a tag repeats, the last chunk wins, yet each one must
  // still be readable.
  for (const auto& chunk : chunks) {
    if (chunk.tag == song::timed_lyrics_tag) parsed.lyrics = ZOV_TRY(song::read_timed_lyrics(chunk.data));
    if (chunk.tag == tracks_tag) parsed.tracks = ZOV_TRY(read_tracks(chunk.data));
  }
  if (!song::has_chunk(chunks, tracks_tag)) return fail("the song has no tracks (this is not a .zovS)");
  // Checked after the loop, so only the list that was kept counts: 33 tracks followed by a chunk
  // of 32 is accepted.
  if (parsed.tracks.empty() || parsed.tracks.size() > max_tracks)
    return fail("the number of tracks is not right");
  ZOV_TRY(song::check_lyric_times(parsed.lyrics));
  return parsed;
}

Result<StemMeta> StemSong::read_meta(std::string_view path) {
  return song::seal::read_file(path).and_then(song::read_details<StemMeta>);
}

}  // namespace zov::stemsong
