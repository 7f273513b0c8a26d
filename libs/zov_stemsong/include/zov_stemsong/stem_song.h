// The studio stem song (.zovS): separately recorded tracks with timed lyrics (docs/formats/zovs.md).
#pragma once

#include <optional>

#include "zov_song/lyrics.h"

namespace zov::stemsong {

inline constexpr std::size_t max_tracks = 32;

enum class StemRole : std::uint8_t {
  kick,
  snare,
  tom1,
  tom2,
  hihat,
  cymbals,
  bass,
  guitar1,
  guitar2,
  keys,
  strings,
  brass,
  perc,
  other,
  lead,
  backing,
};

// The role whose enumerator is spelled exactly so.
std::optional<StemRole> stem_role_from_name(std::string_view name);

struct StemMeta {
  std::string title;
  std::string artist;
  std::optional<std::string> key;
  std::optional<std::string> id;
  double duration = 0;  // seconds
  std::optional<std::string> language;
  std::optional<std::string> maker;

  static Result<StemMeta> from_json(ByteSpan text);
  bool operator==(const StemMeta&) const = default;
};

struct TrackInfo {
  std::string role = "other";
  std::string name;
  std::string codec = "vorbis";  // this and the next three are not checked against the audio
  std::uint32_t rate = 44100;
  std::uint8_t channels = 2;
  std::uint64_t frames = 0;
  float gain_db = 0;
  float pan = 0;
  bool on = true;
  std::int32_t offset_ms = 0;

  static Result<TrackInfo> from_json(ByteSpan text);
  bool operator==(const TrackInfo&) const = default;
};

struct Track {
  TrackInfo info;
  Bytes audio;  // a whole audio file

  bool operator==(const Track&) const = default;
};

struct StemSong {
  StemMeta meta;
  std::vector<Track> tracks;  // 1 to `max_tracks`
  song::Lyrics lyrics;        // in milliseconds

  static Result<StemSong> read_file(std::string_view path);
  static Result<StemSong> from_bytes(Bytes file);
  static Result<StemSong> parse(ByteSpan header, ByteSpan payload);
  // The details alone, without reading the tracks.
  static Result<StemMeta> read_meta(std::string_view path);

  bool operator==(const StemSong&) const = default;
};

}  // namespace zov::stemsong
