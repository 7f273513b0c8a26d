/*
 * Writes a song document as a chunk container inside the sealed envelope, and checks the outcome
 * by reading it back. The details go in twice: in the envelope's header, where they can be read
 * without the payload, and in the container's meta chunk, from which a full read takes them.
 * Storing to disk replaces the target by way of a temporary file.
 */
#include <algorithm>
#include <limits>

#include "files/container.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_song/chunks.h"
#include "zov_song/seal.h"
#include "zov_song/song_doc.h"

namespace zov::song {

namespace {

Bytes write_stem_chunk(std::span<const Stem> stems) {
  // An array of fixed size, because the records refer to these strings: a growing vector would
  // move them and leave earlier records pointing at old memory. Stems past max_stems are not
  // written.
  std::array<std::string, max_stems> infos;
  std::vector<TrackRecord> records;
  for (std::size_t i = 0; i < std::min(stems.size(), max_stems); ++i) {
    infos[i] = stems[i].info.to_json();
    records.push_back({bytes_of(infos[i]), stems[i].audio});
  }
  return write_track_list(records);
}

// An empty part is not stored, so who made it cannot come back either.
template <class Part>
bool survived(const Part& written, const Part& read) {
  return written.empty() ? read.empty() : written == read;
}

bool survived(const SongDoc& written, const SongDoc& read) {
  return written.meta == read.meta && written.midi == read.midi && written.lyrics == read.lyrics &&
         survived(written.chords, read.chords) && survived(written.sections, read.sections) &&
         survived(written.mix, read.mix) && written.stems == read.stems;
}

}  // namespace

// The JSON texts and the stem list are locals so that they outlive the chunks that refer to them.
// Empty optional parts get no chunk, and the reader then leaves its defaults in place.
Bytes SongDoc::to_chunks() const {
  const auto meta_json = meta.to_json();
  const auto lyrics_json = lyrics.to_json();
  const auto chords_json = chords.to_json();
  const auto sections_json = sections.to_json();
  const auto mix_json = mix.to_json();
  const auto stem_list = write_stem_chunk(stems);

  std::vector<Chunk> chunks{
      {tag::meta, bytes_of(meta_json)}, {tag::midi, midi}, {tag::lyrics, bytes_of(lyrics_json)}};
  if (!chords.empty()) chunks.push_back({tag::chords, bytes_of(chords_json)});
  if (!sections.empty()) chunks.push_back({tag::sections, bytes_of(sections_json)});
  if (!mix.empty()) chunks.push_back({tag::mix, bytes_of(mix_json)});
  if (!stems.empty()) chunks.push_back({tag::stems, stem_list});

  ByteWriter out;
  out.text(container_magic).u16_le(container_version).u16_le(0);
  write_chunks(out, chunks);
  return out.take();
}

Result<Bytes> song_file_bytes(const SongDoc& doc) {
  const auto container = doc.to_chunks();
  // A chunk's size has 32 bits, and one chunk holds all the stems.
  if (container.size() > std::numeric_limits<std::uint32_t>::max()) return fail("the song is too big");
  return write_song_envelope(bytes_of(doc.meta.to_json()), container);
}

Result<void, SongFileError> write_song(const SongDoc& doc, std::string_view path) {
  const auto file = song_file_bytes(doc);
  if (!file) return fail_with(SongFileError::invalid(file.error().message));
  const auto replaced = replace_file(path, *file, path::with_extension(path, "zov.tmp"));
  if (!replaced) return fail_with(SongFileError::io(path, replaced.error()));
  return {};
}

// Reads a copy, since from_bytes takes over its input. A document with more than max_stems stems
// fails here, as the extra ones are not in the file.
Result<> check_written_song(ByteSpan file, const SongDoc& doc) {
  const auto read = SongDoc::from_bytes(to_bytes(file));
  if (!read) return fail("self check failed: {}", read.error().message);
  if (!survived(doc, *read)) {
    return fail("self check failed: the written song does not read back as the document it was made from");
  }
  return {};
}

}  // namespace zov::song
