/*
 * Turns song payloads into views of their parts and back, with each size stored in front of its
 * data. What the readers return points into the bytes they were given, so those must outlive it. A
 * track list is read in order: the count once, then one record per call from the same reader.
 */
#include "zov_song/chunks.h"

#include <algorithm>

namespace zov::song {

namespace {

constexpr std::uint8_t track_list_version = 1;

}  // namespace

Result<std::vector<Chunk>> read_chunks(ByteSpan body, const CutShortTexts& texts) {
  std::vector<Chunk> chunks;
  for (ByteReader in(body, texts.in_data); !in.at_end();) {
    // One to seven bytes left over cannot hold a tag and a size. An empty body never gets here and
    // gives an empty list.
    if (in.remaining() < chunk_head_size) return fail(texts.in_head);
    const auto tag = ZOV_TRY(in.tag());
    const auto size = ZOV_TRY(in.u32_le());
    const auto data = ZOV_TRY(in.bytes(size));
    chunks.push_back({tag, data});
  }
  return chunks;
}

bool has_chunk(std::span<const Chunk> chunks, std::string_view tag) {
  return std::ranges::find(chunks, tag, &Chunk::tag) != chunks.end();
}

void write_chunks(ByteWriter& out, std::span<const Chunk> chunks) {
  // Starts from what `out` already holds, since the reserved size covers the whole buffer.
  auto size = out.size();
  for (const auto& chunk : chunks) size += chunk_head_size + chunk.data.size();
  out.reserve(size);
  for (const auto& chunk : chunks) {
    out.text(chunk.tag).u32_le(static_cast<std::uint32_t>(chunk.data.size())).bytes(chunk.data);
  }
}

Result<std::uint16_t> read_track_count(ByteReader& in) {
  const auto version = ZOV_TRY(in.u8());
  const auto count = ZOV_TRY(in.u16_le());
  // Checked after both reads, so a list of under three bytes fails as cut short, whatever its
  // version.
  if (version != track_list_version) return fail("track list version {} is not known", version);
  return count;
}

Result<TrackRecord> read_track_record(ByteReader& in) {
  const auto json_size = ZOV_TRY(in.u32_le());
  const auto json = ZOV_TRY(in.bytes(json_size));
  const auto audio_size = ZOV_TRY(in.u64_le());
  const auto audio = ZOV_TRY(in.bytes(audio_size));
  return TrackRecord{json, audio};
}

Bytes write_track_list(std::span<const TrackRecord> records) {
  ByteWriter out;
  // An empty list is still three bytes: 1, 0, 0.
  out.u8(track_list_version).u16_le(static_cast<std::uint16_t>(records.size()));
  for (const auto& [json, audio] : records) {
    out.u32_le(static_cast<std::uint32_t>(json.size())).bytes(json);
    out.u64_le(audio.size()).bytes(audio);
  }
  return out.take();
}

}  // namespace zov::song
