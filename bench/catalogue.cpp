// The catalogue's verbs: `scan`, `open`, `search` and `lyrics`. The verb `library` makes songs to run them
// on. `scan` and `search` also time a plain peer on the same data: reading every lyrics file one after
// another, and one SQL LIKE pass over code, title and artist.
#include <sqlite3.h>

#include <memory>
#include <thread>

#include "bench.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/time.h"
#include "zov_ncnparser/ncn_index.h"
#include "zov_songdb/lyric_search.h"
#include "zov_songdb/scan.h"

namespace zov::bench {
namespace {

using songdb::SearchHits;
using songdb::SongDb;

constexpr int search_runs = 21;

template <class T>
Result<T> plain(songdb::DbResult<T> result) {
  return std::move(result).map_error([](const songdb::SongDbError& error) { return Error{error.message}; });
}

Figures time_search(const SongDb& db, const std::function<SearchHits()>& search) {
  SearchHits hits;
  const double ms = median_ms(search_runs, [&] { hits = search(); });
  Figures figures{{"ms", ms}, {"hits", hits.size()}, {"first", nullptr}};
  if (!hits.empty()) figures.back().value = db.songs()[hits.front()].id;
  return figures;
}

// What `find FOLDER -name '*.lyr' -exec cat {} +` does: every lyrics file read once, in one thread.
double read_lyrics_files(std::string_view folder) {
  const double start = steady_seconds();
  ncn::walk_dir(folder, [](const std::string& file) {
    if (path::has_extension(file, "lyr")) static_cast<void>(read_file(file));
  });
  return steady_seconds() - start;
}

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// The median time of one LIKE pass, which is what a catalogue without its own search would do.
Result<Figures> time_like_pass(const std::string& file, std::string_view query) {
  sqlite3* opened = nullptr;
  const auto status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, CloseDb> db(opened);
  if (status != SQLITE_OK) return fail("{}: {}", file, sqlite3_errstr(status));
  sqlite3_stmt* prepared = nullptr;
  sqlite3_prepare_v2(db.get(), "SELECT rowid FROM songs WHERE id LIKE ?1 OR title LIKE ?1 OR artist LIKE ?1",
                     -1, &prepared, nullptr);
  const std::unique_ptr<sqlite3_stmt, Finalize> statement(prepared);
  if (!statement) return fail("{}: {}", file, sqlite3_errmsg(db.get()));

  const auto pattern = fmt::format("%{}%", query);
  std::size_t rows = 0;
  const double ms = median_ms(search_runs, [&] {
    sqlite3_reset(statement.get());
    sqlite3_bind_text(statement.get(), 1, pattern.data(), static_cast<int>(pattern.size()), SQLITE_STATIC);
    for (rows = 0; sqlite3_step(statement.get()) == SQLITE_ROW;) ++rows;
  });
  return Figures{{"like_ms", ms}, {"like_rows", rows}};
}

Result<Figures> scan(Arguments arguments) {
  const auto& folder = arguments[0];
  const auto& file = arguments[1];
  const double start = steady_seconds();
  const auto kind = songdb::is_song_folder(folder);
  if (!kind) return fail("{}: no song folder", folder);
  auto db = ZOV_TRY(plain(SongDb::open(file)));
  db.add_source(folder, *kind);

  const double scan_start = steady_seconds();
  songdb::ScanProgress progress;
  auto result = songdb::scan_sources(db.sources(), progress);
  const auto errors = result.errors.size();
  const double scan_end = steady_seconds();
  db.merge_scan(std::move(result));
  const double merge_end = steady_seconds();
  ZOV_TRY(plain(db.save(file)));
  const double end = steady_seconds();
  const double peer = read_lyrics_files(folder);
  return Figures{{"songs", db.songs().size()},
                 {"errors", errors},
                 {"wall_s", end - start},
                 {"telling_kind_s", scan_start - start},
                 {"reading_s", scan_end - scan_start},
                 {"merging_s", merge_end - scan_end},
                 {"saving_s", end - merge_end},
                 {"cat_s", peer},
                 {"ratio", (end - start) / peer}};
}

Result<Figures> open(Arguments arguments) {
  const double start = steady_seconds();
  const auto db = ZOV_TRY(plain(SongDb::open(arguments[0])));
  return Figures{
      {"songs", db.songs().size()}, {"wall_s", steady_seconds() - start}, {"cpu_s", cpu_seconds()}};
}

Result<Figures> search(Arguments arguments) {
  const auto db = ZOV_TRY(plain(SongDb::open(arguments[0])));
  auto figures = time_search(db, [&] { return db.search(arguments[1]); });
  const auto peer = ZOV_TRY(time_like_pass(arguments[0], arguments[1]));
  figures.insert(figures.end(), peer.begin(), peer.end());
  figures.push_back({"ratio", std::get<double>(figures[0].value) / std::get<double>(peer[0].value)});
  return figures;
}

Result<Figures> search_lyrics(Arguments arguments) {
  const auto db = ZOV_TRY(plain(SongDb::open(arguments[0])));
  songdb::LyricSearch lyrics;
  const auto search = [&] { return lyrics.search(db, arguments[1]); };

  const double start = steady_seconds();
  for (search(); lyrics.is_building(); lyrics.poll(db))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const double index_seconds = steady_seconds() - start;
  auto figures = time_search(db, search);
  figures.push_back({"index_s", index_seconds});
  return figures;
}

const Verb scan_verb("scan", "FOLDER DB", scan);
const Verb open_verb("open", "DB", open);
const Verb search_verb("search", "DB QUERY", search);
const Verb lyrics_verb("lyrics", "DB QUERY", search_lyrics);

}  // namespace
}  // namespace zov::bench
