/*
 * Reads a song document from a sealed file or from a bare chunk container, telling the two apart
 * by their first bytes. A full read unseals if needed, checks the container head, cuts the rest
 * into chunks and fills the document from them by tag. Reading the details alone takes a shorter
 * way: the sealed header, or a seek through the container to its meta chunk. Errors from the lower
 * layers are turned into a SongFileError on the way up.
 */
#include <algorithm>

#include "files/container.h"
#include "zov_base/file.h"
#include "zov_song/chunks.h"
#include "zov_song/seal.h"
#include "zov_song/song_doc.h"

namespace zov::song {

namespace {

constexpr CutShortTexts truncated{.in_head = "truncated chunk header", .in_data = "truncated chunk"};

auto invalid(std::string_view problem) {
  return fail_with(SongFileError::invalid(problem));
}

auto missing_chunk(std::string_view tag) {
  return invalid(fmt::format("no {} chunk", tag));
}

template <class T>
Result<T, SongFileError> or_invalid(Result<T> result) {
  return std::move(result).map_error(
      [](const Error& error) { return SongFileError::invalid(error.message); });
}

template <class T>
Result<T, SongFileError> or_io(Result<T> result, std::string_view path) {
  return std::move(result).map_error([&](const Error& error) { return SongFileError::io(path, error); });
}

template <class Record>
Result<Record, SongFileError> required_record(const Chunk& chunk) {
  auto record = Record::from_json(chunk.data);
  if (!record) return invalid(fmt::format("{}: {}", chunk.tag, record.error().message));
  return std::move(*record);
}

// A damaged extra must not keep a song from being sung.
template <class Record>
Record optional_record(const Chunk& chunk) {
  return Record::from_json(chunk.data).value_or(Record{});
}

Result<void, SongFileError> check_container_head(ByteSpan start) {
  ByteReader in(start);
  // The size test runs first, and it is also what lets the version below be taken from its result
  // without a check.
  if (start.size() < container_head_size || in.tag() != container_magic)
    return invalid("missing SFKR header");
  const auto version = *in.u16_le();
  // Older versions are accepted; the two bytes after the version are not looked at.
  if (version > container_version) return fail_with(SongFileError::version(version));
  return {};
}

// The stems up to the first damaged one.
std::vector<Stem> read_stem_chunk(ByteSpan data) {
  ByteReader in(data);
  // An unreadable count gives 0 and thus no stems, and a count above max_stems is cut to that
  // limit.
  const auto count = std::min<std::size_t>(read_track_count(in).value_or(0), max_stems);
  std::vector<Stem> stems;
  while (stems.size() < count) {
    const auto record = read_track_record(in);
    if (!record) break;
    auto info = StemInfo::from_json(record->json);
    if (!info) break;
    stems.push_back({std::move(*info), to_bytes(record->audio)});
  }
  return stems;
}

// An unknown tag changes nothing, which lets a file carry chunks this reader does not know. A
// repeated tag replaces what the earlier chunk gave.
Result<void, SongFileError> read_chunk_into(SongDoc& doc, const Chunk& chunk) {
  if (chunk.tag == tag::meta) doc.meta = ZOV_TRY(required_record<Meta>(chunk));
  if (chunk.tag == tag::midi) doc.midi = to_bytes(chunk.data);
  if (chunk.tag == tag::lyrics) doc.lyrics = ZOV_TRY(required_record<Lyrics>(chunk));
  if (chunk.tag == tag::chords) doc.chords = optional_record<Chords>(chunk);
  if (chunk.tag == tag::sections) doc.sections = optional_record<Sections>(chunk);
  if (chunk.tag == tag::mix) doc.mix = optional_record<Mix>(chunk);
  if (chunk.tag == tag::stems) doc.stems = read_stem_chunk(chunk.data);
  return {};
}

// Seeks from chunk to chunk of a bare container, so that no music or audio is read on the way.
Result<Bytes, SongFileError> find_meta_chunk(File& file, std::string_view path) {
  const auto file_size = ZOV_TRY(or_io(file.size(), path));
  for (std::uint64_t at = container_head_size;;) {
    ZOV_TRY(or_io(file.seek(at), path));
    const auto head = ZOV_TRY(or_io(file.read_up_to(chunk_head_size), path));
    // Too few bytes for another chunk head means that the container ended without a meta chunk.
    if (head.size() < chunk_head_size) return missing_chunk(tag::meta);
    ByteReader in(head);
    const auto found = *in.tag();
    const auto size = *in.u32_le();
    // From here on, at is the end of this chunk and the place of the next head. It is compared
    // with the file size before the data is read, so a size that runs past the end is refused
    // without reading that much.
    at += chunk_head_size + size;
    if (at > file_size) return invalid(truncated.in_data);
    // The file still stands right behind the chunk head, so the data can be read without another
    // seek.
    if (found == tag::meta) return or_io(file.read_up_to(size), path);
  }
}

Result<Bytes, SongFileError> read_meta_json(std::string_view path) {
  // One read of the start serves both the signature test and the container head test, which works
  // only while the two have the same length.
  static_assert(seal::signature_size == container_head_size);
  auto file = ZOV_TRY(or_io(File::open(path), path));
  const auto start = ZOV_TRY(or_io(file.read_up_to(container_head_size), path));
  if (seal::has_signature(start)) return or_invalid(seal::read_file(path));
  ZOV_TRY(check_container_head(start));
  return find_meta_chunk(file, path);
}

}  // namespace

Result<SongDoc, SongFileError> SongDoc::read_file(std::string_view path) {
  return from_bytes(ZOV_TRY(or_io(zov::read_file(path), path)));
}

Result<SongDoc, SongFileError> SongDoc::from_bytes(Bytes file) {
  if (!seal::has_signature(file)) return parse_chunks(file);
  // The payload needs an owner here, because the chunks refer into it until parse_chunks has built
  // the document.
  const auto contents = ZOV_TRY(or_invalid(seal::open(std::move(file))));
  return parse_chunks(contents.payload);
}

Result<SongDoc, SongFileError> SongDoc::parse_chunks(ByteSpan container) {
  ZOV_TRY(check_container_head(container));
  const auto chunks = ZOV_TRY(or_invalid(read_chunks(container.subspan(container_head_size), truncated)));
  SongDoc doc;
  for (const auto& chunk : chunks) ZOV_TRY(read_chunk_into(doc, chunk));
  // Looks for the tags rather than at the document, where a part that was never stored cannot be
  // told from one that was stored empty.
  for (const auto required : {tag::meta, tag::midi, tag::lyrics}) {
    if (!has_chunk(chunks, required)) return missing_chunk(required);
  }
  return doc;
}

Result<Meta, SongFileError> read_song_meta(std::string_view path) {
  const auto json = ZOV_TRY(read_meta_json(path));
  // Wrapped as a chunk so that a parse error names the meta tag, just as it does in a full read.
  return required_record<Meta>({tag::meta, json});
}

}  // namespace zov::song
