// The painted song (.zovM): an audio recording with timed lyrics (docs/formats/zovm.md).
#pragma once

#include <optional>

#include "zov_song/lyrics.h"

namespace zov::song {

inline constexpr std::size_t max_painted_audio_size = 300 * 1024 * 1024;

enum class ChannelLayout : std::uint8_t {
  mix,         // left the music, right the music with the vocal
  vocal_only,  // left the music, right the vocal alone
  stereo,      // no channel holds the vocal apart
};

// "mix", "vocal_only" or "stereo", as stored.
std::string_view layout_name(ChannelLayout layout);

struct PaintedMeta {
  std::string title;
  std::string artist;
  std::optional<std::string> key;
  std::optional<std::string> id;
  double duration = 0;  // seconds
  ChannelLayout channels = ChannelLayout::stereo;
  bool swap_lr = false;  // the file has left and right the other way round
  std::optional<std::string> language;
  std::optional<std::string> maker;

  static Result<PaintedMeta> from_json(ByteSpan text);
  std::string to_json() const;
  bool operator==(const PaintedMeta&) const = default;
};

struct PaintedSong {
  PaintedMeta meta;
  Bytes audio;    // a whole audio file
  Lyrics lyrics;  // in milliseconds

  static Result<PaintedSong> read_file(std::string_view path);
  static Result<PaintedSong> from_bytes(Bytes file);
  static Result<PaintedSong> parse(ByteSpan header, ByteSpan payload);
  // The details alone, without reading the audio.
  static Result<PaintedMeta> read_meta(std::string_view path);

  bool operator==(const PaintedSong&) const = default;
};

// The bytes of the .zovM file. Fails for a song that the players would refuse.
Result<Bytes> build_painted_song(const PaintedSong& song);
// Puts the bytes at `path` whole or not at all, through "NAME.zovm.tmp" beside it, making its folder if
// need be. The error begins with `path`, as a song writer's does.
Result<> write_painted_song_file(std::string_view path, ByteSpan file);

}  // namespace zov::song
