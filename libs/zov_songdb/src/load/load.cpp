/*
 * Turns a catalogued song into a whole document, its details alone, or its lyrics as one string
 * for searching. The type held in the song's location picks the overload: an NCN song is put
 * together from three files, any other is read from one. For single files the path alone decides
 * between the audio song reader and the ordinary one.
 */
#include "zov_songdb/load.h"

#include "zov_base/file.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_ncnparser/ncn_index.h"
#include "zov_songdb/audio_song.h"
#include "zov_songdb/song_kind.h"

namespace zov::songdb {
namespace {

using Kind = SongDbError::Kind;

DbResult<song::SongDoc> load_from(const NcnLocation& files, const std::string& id) {
  const auto timed =
      ncn::load_ncn_song({.name = id, .midi = files.midi, .lyrics = files.lyrics, .cursor = files.cursor});
  if (!timed) return fail_on(id, Kind::message, timed.error().message);
  // The document takes the MIDI bytes themselves beside the timed song. A failure here names the
  // file, while one in timing names the song's id.
  auto midi = read_file(files.midi);
  if (!midi) return fail_on(files.midi, Kind::io, midi.error().message);
  return song::SongDoc::from_ncn(*timed, std::move(*midi));
}

DbResult<song::SongDoc> load_from(const ZovLocation& file, const std::string& id) {
  auto doc = read_song_doc(file.path);
  if (!doc) return fail_on(id, Kind::message, doc.error().message);
  return std::move(*doc);
}

Result<std::string> joined_lines(const NcnLocation& files) {
  const auto lyrics = ZOV_TRY(ncn::read_lyrics_file(files.lyrics));
  std::string text;
  for (const auto& line : lyrics.lines) text += line.text;
  return text;
}

Result<std::string> joined_lines(const ZovLocation& file) {
  const auto doc = ZOV_TRY(read_song_doc(file.path));
  std::string text;
  for (const auto& line : doc.lyrics.lines) text += line.text();
  return text;
}

}  // namespace

DbResult<song::SongDoc> load(const Song& song) {
  return std::visit([&](const auto& location) { return load_from(location, song.id); }, song.location);
}

Result<song::SongDoc> read_song_doc(std::string_view path) {
  if (is_audio_song_path(path)) return open_audio_song(path);
  return ZOV_TRY(song::SongDoc::read_file(path));
}

Result<song::Meta> read_song_details(std::string_view path) {
  if (is_audio_song_path(path)) return open_song_file(path);
  return ZOV_TRY(song::read_song_meta(path));
}

std::string lyrics_text(const Song& song) {
  const auto lines = std::visit([](const auto& location) { return joined_lines(location); }, song.location);
  // A song that cannot be read gives empty text instead of an error. Otherwise "Good  Day" on one
  // line becomes "goodday".
  return join(split_whitespace(to_lower(lines.value_or(""))), "");
}

}  // namespace zov::songdb
