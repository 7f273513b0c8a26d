#include "zov_songdb/audio_song.h"

#include <algorithm>

#include "zov_base/numeric.h"
#include "zov_song/silent_midi.h"
#include "zov_songdb/song_kind.h"

namespace zov::songdb {
namespace {

constexpr std::uint64_t tail_after_lyrics_ms = 1000;
constexpr float lowest_track_db = -40;
constexpr float highest_track_db = 12;
constexpr float switched_off_db = -80;

template <class Details>
song::Meta meta_of(const Details& details) {
  return {.title = details.title,
          .artist = details.artist,
          .key = details.key,
          .id = details.id,
          .source = std::is_same_v<Details, stemsong::StemMeta> ? "zovS" : "zovm",
          .duration = details.duration};
}

// Long enough for the recording and for the last word.
std::uint32_t length_ms(double duration, const song::Lyrics& lyrics) {
  std::uint32_t lyrics_end = 0;
  for (const auto& line : lyrics.lines) {
    lyrics_end = std::max({lyrics_end, line.end, line.segments.empty() ? 0 : line.segments.back().time});
  }
  return std::max(saturate<std::uint32_t>(lyrics_end + tail_after_lyrics_ms),
                  saturate<std::uint32_t>(duration * 1000));
}

song::SongDoc doc_without_audio(song::Meta meta, song::Lyrics lyrics) {
  auto midi = song::silent_midi(length_ms(meta.duration, lyrics));
  return {.meta = std::move(meta), .midi = std::move(midi), .lyrics = std::move(lyrics)};
}

song::StemInfo stem_info_of(const stemsong::TrackInfo& track) {
  return {.name = tag_text(StemSongTag{.role = track.role, .pan = track.pan, .name = track.name}),
          .offset_ms = track.offset_ms,
          .gain_db = track.on ? bounded(track.gain_db, lowest_track_db, highest_track_db) : switched_off_db};
}

}  // namespace

song::SongDoc painted_song_to_doc(song::PaintedSong painted) {
  auto doc = doc_without_audio(meta_of(painted.meta), std::move(painted.lyrics));
  const AudioSongTag tag{.layout = painted.meta.channels, .swap = painted.meta.swap_lr};
  doc.stems.push_back({.info = {.name = tag_text(tag)}, .audio = std::move(painted.audio)});
  return doc;
}

song::SongDoc stem_song_to_doc(stemsong::StemSong studio) {
  auto doc = doc_without_audio(meta_of(studio.meta), std::move(studio.lyrics));
  for (auto& track : studio.tracks) {
    doc.stems.push_back({.info = stem_info_of(track.info), .audio = std::move(track.audio)});
  }
  return doc;
}

Result<song::SongDoc> open_audio_song(std::string_view path) {
  if (song_kind(path) == SongKind::studio)
    return stem_song_to_doc(ZOV_TRY(stemsong::StemSong::read_file(path)));
  return painted_song_to_doc(ZOV_TRY(song::PaintedSong::read_file(path)));
}

// A studio song's details stand apart from its tracks. A painted song is opened whole, so that one whose
// body is damaged is not listed as though it could be sung.
Result<song::Meta> open_song_file(std::string_view path) {
  if (song_kind(path) == SongKind::studio) return meta_of(ZOV_TRY(stemsong::StemSong::read_meta(path)));
  return meta_of(ZOV_TRY(song::PaintedSong::read_file(path)).meta);
}

}  // namespace zov::songdb
