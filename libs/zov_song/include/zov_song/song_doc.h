// A song as the player plays it, and the .zov file that holds one (docs/formats/zov.md).
#pragma once

#include "zov_song/lyrics.h"
#include "zov_song/records.h"
#include "zov_song/song_file_error.h"

namespace zov::ncn {
struct NcnSong;
}

namespace zov::song {

// A .zov file stores no more than this many; a document made from a stem song can have more.
inline constexpr std::size_t max_stems = 8;

struct Stem {
  StemInfo info;
  Bytes audio;  // a whole audio file

  bool operator==(const Stem&) const = default;
};

struct TimedSection {
  double start = 0;  // seconds
  Section section;

  bool operator==(const TimedSection&) const = default;
};

struct SongDoc {
  Meta meta;
  Bytes midi;  // a Standard MIDI File, whose ticks are the clock of all that follows
  Lyrics lyrics;
  Chords chords;
  Sections sections;
  Mix mix;
  std::vector<Stem> stems;

  static Result<SongDoc, SongFileError> read_file(std::string_view path);
  // With or without the envelope.
  static Result<SongDoc, SongFileError> from_bytes(Bytes file);
  static Result<SongDoc, SongFileError> parse_chunks(ByteSpan container);
  static SongDoc from_ncn(const ncn::NcnSong& song, Bytes midi_file);

  Bytes to_chunks() const;
  // Empty when the MIDI data cannot be read.
  std::vector<TimedSection> section_times() const;

  bool operator==(const SongDoc&) const = default;
};

// The details alone, without reading the music or the stems.
Result<Meta, SongFileError> read_song_meta(std::string_view path);

// Fails only for a song that no reader could open again.
Result<Bytes> song_file_bytes(const SongDoc& doc);
// Replaces the file at `path` whole or not at all.
Result<void, SongFileError> write_song(const SongDoc& doc, std::string_view path);
// Tells whether the bytes read back as the document that they were made from.
Result<> check_written_song(ByteSpan file, const SongDoc& doc);

}  // namespace zov::song
