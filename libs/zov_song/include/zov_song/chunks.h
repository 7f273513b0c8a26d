// The two framings inside a song's payload: tagged chunks, and the list that holds audio tracks.
#pragma once

#include <vector>

#include "zov_base/byte_reader.h"
#include "zov_base/byte_writer.h"

namespace zov::song {

inline constexpr std::size_t chunk_head_size = 8;

struct Chunk {
  std::string_view tag;
  ByteSpan data;
};

// What to report when a body ends inside a chunk.
struct CutShortTexts {
  const char* in_head = "the song is cut short";
  const char* in_data = "the song is cut short";
};

// Splits the whole body or fails. The chunks point into it.
Result<std::vector<Chunk>> read_chunks(ByteSpan body, const CutShortTexts& texts = {});
bool has_chunk(std::span<const Chunk> chunks, std::string_view tag);
void write_chunks(ByteWriter& out, std::span<const Chunk> chunks);

// One entry of a list of audio tracks: its JSON record and its audio file.
struct TrackRecord {
  ByteSpan json;
  ByteSpan audio;
};

// The number of records that the list claims to hold.
Result<std::uint16_t> read_track_count(ByteReader& in);
Result<TrackRecord> read_track_record(ByteReader& in);
Bytes write_track_list(std::span<const TrackRecord> records);

}  // namespace zov::song
