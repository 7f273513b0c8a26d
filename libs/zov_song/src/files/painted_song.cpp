/*
 * Turns a song whose audio and timed lyrics travel as two chunks into a sealed file and back.
 * Reading opens the seal, takes the details from the header and the rest from the payload;
 * building runs the same lyric time check before it wraps the chunks in the envelope. Writing to
 * disk goes through a draft that is renamed once it is complete.
 */
#include "zov_song/painted_song.h"

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_song/audio_song.h"
#include "zov_song/chunks.h"
#include "zov_song/seal.h"

namespace zov::song {

namespace {

constexpr std::string_view audio_tag = "AUDI";
constexpr std::string_view draft_extension = "zovm.tmp";

Result<> write_draft(std::string_view draft, ByteSpan file) {
  auto written = ZOV_TRY(File::open(draft, File::Mode::create));
  ZOV_TRY(written.write(file));
  // The sync comes before the close and the later rename, so that the song's name is not given to
  // data still waiting to be written out.
  ZOV_TRY(written.sync());
  return written.close();
}

}  // namespace

Result<PaintedSong> PaintedSong::read_file(std::string_view path) {
  auto file = zov::read_file(path);
  if (!file) return fail("{}: {}", path, file.error().message);
  return from_bytes(std::move(*file));
}

Result<PaintedSong> PaintedSong::from_bytes(Bytes file) {
  const auto contents = ZOV_TRY(seal::open(std::move(file)));
  return parse(contents.header, contents.payload);
}

Result<PaintedSong> PaintedSong::parse(ByteSpan header, ByteSpan payload) {
  PaintedSong song;
  song.meta = ZOV_TRY(read_details<PaintedMeta>(header));
  const auto chunks = ZOV_TRY(read_chunks(payload));
  // Other tags are passed over, and when a tag is repeated the last chunk with it wins.
  for (const auto& chunk : chunks) {
    if (chunk.tag == audio_tag) song.audio = to_bytes(chunk.data);
    if (chunk.tag == timed_lyrics_tag) song.lyrics = ZOV_TRY(read_timed_lyrics(chunk.data));
  }
  if (!has_chunk(chunks, audio_tag)) return fail("the song has no audio");
  if (!has_chunk(chunks, timed_lyrics_tag)) return fail("the song has no lyrics");
  ZOV_TRY(check_lyric_times(song.lyrics));
  return song;
}

// Takes the details from the header alone, so the payload is neither read nor checked.
Result<PaintedMeta> PaintedSong::read_meta(std::string_view path) {
  return seal::read_file(path).and_then(read_details<PaintedMeta>);
}

Result<Bytes> build_painted_song(const PaintedSong& song) {
  if (song.audio.empty()) return fail("there is no audio");
  if (song.audio.size() > max_painted_audio_size) return fail("the audio file is too big");
  ZOV_TRY(check_lyric_times(song.lyrics));

  // Kept in a local because the chunk list refers to these bytes until write_chunks has run.
  const auto lyrics_json = song.lyrics.to_json();
  const Chunk chunks[] = {{audio_tag, song.audio}, {timed_lyrics_tag, bytes_of(lyrics_json)}};
  ByteWriter payload;
  write_chunks(payload, chunks);
  return write_song_envelope(bytes_of(song.meta.to_json()), payload.view());
}

Result<> write_painted_song_file(std::string_view path, ByteSpan file) {
  // A folder that cannot be made shows as a file that cannot be written.
  static_cast<void>(create_folders(path::parent(path)));
  // Each failure names the file it happened to: the draft while it is written, the song when it takes its
  // name.
  const auto draft = path::with_extension(path, draft_extension);
  // A draft that was never created has nothing to remove. The result of the removal is dropped so
  // that the first error is the one reported.
  const auto failed = [&](std::string_view named, const Error& error) {
    if (is_file(draft)) static_cast<void>(remove_file(draft));
    return fail("{}: {}", named, error.message);
  };
  if (auto written = write_draft(draft, file); !written) return failed(draft, written.error());
  if (auto renamed = rename_file(draft, path); !renamed) return failed(path, renamed.error());
  return {};
}

}  // namespace zov::song
