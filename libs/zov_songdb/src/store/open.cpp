// Reads the catalogue file. A row of a kind that we do not know is passed over; a broken one fails the load.
#include "store/schema.h"
#include "zov_base/file.h"
#include "zov_songdb/song_db.h"

namespace zov::songdb {
namespace {

using sqlite::Connection;
using sqlite::Statement;

constexpr const char* select_songs =
    "SELECT uid, id, title, artist, key, source, format, path, lyrics, cursor FROM songs ORDER BY rowid";
namespace column {
enum : int { uid, id, title, artist, key, source, format, path, lyrics, cursor };
}

// Out of every catalogue's range, so that the song is left out.
constexpr std::int64_t no_source = -1;

DbResult<std::vector<Source>> read_sources(const Connection& db) {
  std::vector<Source> sources;
  auto row = ZOV_TRY(Statement::prepare(db, "SELECT path, kind FROM sources ORDER BY position"));
  while (ZOV_TRY(row.next_row())) {
    const auto folder = ZOV_TRY(row.text(0));
    const auto kind = ZOV_TRY(row.text(1));
    if (kind == ncn_word) sources.push_back({std::string(folder), SourceKind::ncn});
    if (kind == zov_word) sources.push_back({std::string(folder), SourceKind::zov});
  }
  return sources;
}

// Fills the song's location from the row; false for a kind of location that we do not know.
DbResult<bool> read_location(const Statement& row, Location& location) {
  const auto format = ZOV_TRY(row.text(column::format));
  const auto main = ZOV_TRY(row.text(column::path));
  const auto lyrics = ZOV_TRY(row.text_or_null(column::lyrics));
  const auto cursor = ZOV_TRY(row.text_or_null(column::cursor));
  if (format == zov_word) {
    location.emplace<ZovLocation>().path.assign(main);
    return true;
  }
  if (format != ncn_word || !lyrics || !cursor) return false;
  auto& ncn = location.emplace<NcnLocation>();
  ncn.midi.assign(main);
  ncn.lyrics.assign(*lyrics);
  ncn.cursor.assign(*cursor);
  return true;
}

// Straight into the song's own strings, without a copy on the way.
void read_fields(const Statement& row, Song& song) {
  const auto text = [&](int index) { return row.text_if_any(index).value_or(""); };
  song.uid.assign(text(column::uid));
  song.id.assign(text(column::id));
  song.title.assign(text(column::title));
  song.artist.assign(text(column::artist));
  if (const auto key = row.text_if_any(column::key)) song.key.emplace(*key);
  song.source = static_cast<std::uint64_t>(row.integer_if_any(column::source).value_or(no_source));
}

DbResult<std::vector<Song>> read_songs(const Connection& db) {
  std::vector<Song> songs;
  songs.reserve(static_cast<std::size_t>(ZOV_TRY(sqlite::query_integer(db, "SELECT count(*) FROM songs"))));
  auto row = ZOV_TRY(Statement::prepare(db, select_songs));
  while (ZOV_TRY(row.next_row())) {
    auto& song = songs.emplace_back();
    if (ZOV_TRY(read_location(row, song.location))) {
      read_fields(row, song);
    } else {
      songs.pop_back();
    }
  }
  return songs;
}

DbResult<StatsMap> read_stats(const Connection& db) {
  StatsMap stats;
  auto row = ZOV_TRY(Statement::prepare(db, "SELECT uid, plays, last_played FROM stats"));
  while (ZOV_TRY(row.next_row())) {
    const auto uid = ZOV_TRY(row.text(0));
    const auto plays = ZOV_TRY(row.integer(1));
    const auto last_played = ZOV_TRY(row.integer(2));
    stats[std::string(uid)] = {static_cast<std::uint32_t>(plays), static_cast<std::uint64_t>(last_played)};
  }
  return stats;
}

}  // namespace

DbResult<SongDb> SongDb::open(std::string_view path, std::chrono::milliseconds lock_wait) {
  if (!exists(path)) return SongDb();
  const auto db = ZOV_TRY(open_db(path, lock_wait));
  // One snapshot, ended by closing: a save by another player must not fall between the tables.
  ZOV_TRY(db.run("BEGIN DEFERRED"));
  auto sources = ZOV_TRY(read_sources(db));
  auto songs = ZOV_TRY(read_songs(db));
  auto stats = ZOV_TRY(read_stats(db));
  return SongDb(std::move(sources), std::move(songs), std::move(stats));
}

DbResult<std::vector<Source>> read_sources_only(std::string_view path) {
  const auto db = ZOV_TRY(Connection::open(path, std::chrono::milliseconds(0), Connection::Access::read));
  auto row = ZOV_TRY(Statement::prepare(db, "SELECT path, kind FROM sources ORDER BY position"));
  std::vector<Source> sources;
  // Damage further on ends the list, and leaves what came before it.
  for (auto more = row.next_row(); more && *more; more = row.next_row()) {
    const auto folder = row.text_if_any(0);
    const auto kind = row.text_if_any(1);
    if (folder && kind == ncn_word) sources.push_back({std::string(*folder), SourceKind::ncn});
    if (folder && kind == zov_word) sources.push_back({std::string(*folder), SourceKind::zov});
  }
  return sources;
}

}  // namespace zov::songdb
