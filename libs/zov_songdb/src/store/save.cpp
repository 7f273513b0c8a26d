// Writes the catalogue file. Sources and songs are replaced whole; statistics are never deleted.
#include <array>

#include "store/schema.h"
#include "zov_base/utf8.h"
#include "zov_songdb/song_db.h"

namespace zov::songdb {
namespace {

using sqlite::Connection;
using sqlite::Statement;
using sqlite::Value;

constexpr const char* insert_source = "INSERT INTO sources (position, path, kind) VALUES (?1, ?2, ?3)";
constexpr const char* insert_song =
    "INSERT OR REPLACE INTO songs (uid, id, title, artist, key, source, format, path, lyrics, cursor) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";
constexpr const char* upsert_stats =
    "INSERT INTO stats (uid, plays, last_played) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(uid) DO UPDATE SET plays = ?2, last_played = ?3";

constexpr Value null;

Value integer(std::uint64_t number) {
  return static_cast<std::int64_t>(number);
}

DbResult<> write_source_rows(const Connection& db, std::span<const Source> sources) {
  auto insert = ZOV_TRY(Statement::prepare(db, insert_source));
  for (std::size_t position = 0; position < sources.size(); ++position) {
    const auto& [folder, kind] = sources[position];
    ZOV_TRY(insert.execute(
        {integer(position), utf8::lossy(folder), kind == SourceKind::ncn ? ncn_word : zov_word}));
  }
  return {};
}

// Paths are nearly always valid UTF-8 and are then bound as they are; `room` holds one that had to be mended.
std::string_view valid_text(std::string_view text, std::string& room) {
  if (utf8::is_valid(text)) return text;
  room = utf8::lossy(text);
  return room;
}

DbResult<> write_song_row(Statement& insert, const Song& song) {
  std::array<std::string, 3> rooms;
  const auto write = [&](std::string_view format, Value lyrics, Value cursor) {
    return insert.execute({song.uid, song.id, song.title, song.artist, song.key ? Value(*song.key) : null,
                           integer(song.source), format, valid_text(main_path(song.location), rooms[0]),
                           lyrics, cursor});
  };
  const auto* ncn = std::get_if<NcnLocation>(&song.location);
  return ncn ? write(ncn_word, valid_text(ncn->lyrics, rooms[1]), valid_text(ncn->cursor, rooms[2]))
             : write(zov_word, null, null);
}

DbResult<> write_song_rows(const Connection& db, std::span<const Song> songs) {
  auto insert = ZOV_TRY(Statement::prepare(db, insert_song));
  for (const auto& song : songs) ZOV_TRY(write_song_row(insert, song));
  return {};
}

DbResult<> write_stats_rows(const Connection& db, const StatsMap& stats) {
  auto upsert = ZOV_TRY(Statement::prepare(db, upsert_stats));
  for (const auto& [uid, entry] : stats) {
    ZOV_TRY(upsert.execute({uid, integer(entry.plays), integer(entry.last_played)}));
  }
  return {};
}

}  // namespace

DbResult<> SongDb::save(std::string_view path) const {
  const auto db = ZOV_TRY(open_db(path, default_lock_wait));
  // Room for every page that the save changes, so that none is written out before the commit, which would
  // cost the journal a sync of its own.
  ZOV_TRY(db.run("PRAGMA cache_size = -65536"));
  return db.transaction([&]() -> DbResult<> {
    ZOV_TRY(db.run("DELETE FROM songs; DELETE FROM sources;"));
    ZOV_TRY(write_source_rows(db, sources_));
    ZOV_TRY(write_song_rows(db, songs_));
    return write_stats_rows(db, stats_);
  });
}

DbResult<> SongDb::save_stats(std::string_view path) const {
  return songdb::save_stats(path, stats_);
}

DbResult<> save_stats(std::string_view path, const StatsMap& stats) {
  const auto db = ZOV_TRY(open_db(path, default_lock_wait));
  return db.transaction([&] { return write_stats_rows(db, stats); });
}

}  // namespace zov::songdb
