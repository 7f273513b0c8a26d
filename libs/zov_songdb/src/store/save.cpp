// Writes the catalogue file. Sources and songs are replaced whole; statistics are never deleted.
#include <span>
#include <string>
#include <vector>

#include "store/schema.h"
#include "zov_base/utf8.h"
#include "zov_songdb/song_db.h"

namespace zov::songdb {
namespace {

using sqlite::Connection;
using sqlite::Statement;
using sqlite::Value;

constexpr const char* insert_source = "INSERT INTO sources (position, path, kind) VALUES (?1, ?2, ?3)";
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

// The songs go in batches, one statement each: what SQLite does once a statement (opening its cursors,
// ending it) is then paid once a batch. The rows and their row ids are the same as one at a time, a later
// song replacing an earlier one of the same source and uid within a batch as across two.
constexpr std::size_t songs_per_batch = 64;
constexpr std::size_t song_columns = 10;
constexpr std::size_t mended_texts = 3;  // the paths
// 640 parameters: within the limit of 999 of SQLite's older builds.
static_assert(songs_per_batch * song_columns <= 999);

std::string insert_songs(std::size_t rows) {
  std::string sql =
      "INSERT OR REPLACE INTO songs (uid, id, title, artist, key, source, format, path, lyrics, cursor) "
      "VALUES ";
  for (std::size_t row = 0; row < rows; ++row)
    sql += row == 0 ? "(?,?,?,?,?,?,?,?,?,?)" : ",(?,?,?,?,?,?,?,?,?,?)";
  return sql;
}

void add_song_row(std::vector<Value>& values, std::span<std::string, mended_texts> rooms, const Song& song) {
  const auto* ncn = std::get_if<NcnLocation>(&song.location);
  values.insert(values.end(), {song.uid, song.id, song.title, song.artist, song.key ? Value(*song.key) : null,
                               integer(song.source), ncn ? ncn_word : zov_word,
                               valid_text(main_path(song.location), rooms[0]),
                               ncn ? Value(valid_text(ncn->lyrics, rooms[1])) : null,
                               ncn ? Value(valid_text(ncn->cursor, rooms[2])) : null});
}

DbResult<> write_song_rows(const Connection& db, std::span<const Song> songs) {
  std::vector<Value> values;
  values.reserve(songs_per_batch * song_columns);
  std::vector<std::string> rooms(songs_per_batch * mended_texts);
  const auto write = [&](Statement& insert, std::span<const Song> batch) {
    values.clear();
    for (std::size_t i = 0; i < batch.size(); ++i) {
      add_song_row(values, std::span(rooms).subspan(i * mended_texts).first<mended_texts>(), batch[i]);
    }
    return insert.execute(values);
  };
  const auto whole_batches = songs.size() / songs_per_batch;
  if (whole_batches > 0) {
    auto insert = ZOV_TRY(Statement::prepare(db, insert_songs(songs_per_batch).c_str()));
    for (std::size_t batch = 0; batch < whole_batches; ++batch) {
      ZOV_TRY(write(insert, songs.subspan(batch * songs_per_batch, songs_per_batch)));
    }
  }
  if (const auto rest = songs.subspan(whole_batches * songs_per_batch); !rest.empty()) {
    auto insert = ZOV_TRY(Statement::prepare(db, insert_songs(rest.size()).c_str()));
    ZOV_TRY(write(insert, rest));
  }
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
