#include "store/schema.h"

#include "zov_base/folder.h"
#include "zov_base/path.h"

namespace zov::songdb {
namespace {

constexpr std::int64_t schema_version = 2;
constexpr const char* mark_schema_version = "PRAGMA user_version = 2";

constexpr const char* create_tables = R"(
CREATE TABLE IF NOT EXISTS sources (
  position INTEGER PRIMARY KEY,
  path TEXT NOT NULL UNIQUE,
  kind TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS songs (
  uid TEXT NOT NULL,
  id TEXT NOT NULL,
  title TEXT NOT NULL,
  artist TEXT NOT NULL,
  key TEXT,
  source INTEGER NOT NULL,
  format TEXT NOT NULL,
  path TEXT NOT NULL,
  lyrics TEXT,
  cursor TEXT,
  PRIMARY KEY (source, uid)
);
CREATE TABLE IF NOT EXISTS stats (
  uid TEXT PRIMARY KEY,
  plays INTEGER NOT NULL DEFAULT 0,
  last_played INTEGER NOT NULL DEFAULT 0,
  favorite INTEGER NOT NULL DEFAULT 0
);)";

// Version 1 had the same columns under another primary key.
DbResult<> upgrade_from_version_1(const sqlite::Connection& db) {
  ZOV_TRY(db.run("ALTER TABLE songs RENAME TO songs_v1"));
  ZOV_TRY(db.run(create_tables));
  return db.run(R"(
    INSERT OR IGNORE INTO songs
      SELECT uid, id, title, artist, key, source, format, path, lyrics, cursor FROM songs_v1;
    DROP TABLE songs_v1;)");
}

// Writes nothing to a file that is up to date, so that reading one needs no write lock.
DbResult<> bring_up_to_date(const sqlite::Connection& db, std::int64_t version) {
  if (version == schema_version) return db.run(create_tables);
  return db.transaction([&]() -> DbResult<> {
    // A write comes first: SQLite waits for a lock only in a transaction that has not read yet.
    ZOV_TRY(db.run(mark_schema_version));
    return version == 1 ? upgrade_from_version_1(db) : db.run(create_tables);
  });
}

}  // namespace

DbResult<sqlite::Connection> open_db(std::string_view path, std::chrono::milliseconds lock_wait) {
  const auto folder = path::parent(path);
  if (const auto made = create_folders(folder); !made) {
    return fail_on(folder, SongDbError::Kind::io, made.error().message);
  }
  auto db = ZOV_TRY(sqlite::Connection::open(path, lock_wait));
  const auto version = ZOV_TRY(sqlite::query_integer(db, "PRAGMA user_version"));
  if (version > schema_version) {
    return fail_on(path, SongDbError::Kind::newer_schema,
                   fmt::format("made by a newer version (schema {})", version));
  }
  ZOV_TRY(bring_up_to_date(db, version));
  return db;
}

}  // namespace zov::songdb
