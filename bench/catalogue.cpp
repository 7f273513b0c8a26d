// The catalogue's verbs: `scan`, `open`, `search` and `lyrics`. The verb `library` makes songs to run them
// on. `scan` tells where its time goes: finding the kind of folder, reading the songs, merging, saving,
// each in wall and in processor seconds.
#include <thread>

#include "bench.h"
#include "zov_base/time.h"
#include "zov_songdb/lyric_search.h"
#include "zov_songdb/scan.h"

namespace zov::bench {
namespace {

using songdb::SearchHits;
using songdb::SongDb;

// An odd number of runs leaves one in the middle, so the median need not fall between two of them.
constexpr int search_runs = 21;

// Reduces the catalogue's own error to its message, so that ZOV_TRY can hand it on from a verb,
// whose result carries a plain `Error`.
template <class T>
Result<T> plain(songdb::DbResult<T> result) {
  return std::move(result).map_error([](const songdb::SongDbError& error) { return Error{error.message}; });
}

// The hits of the last run are kept and give `hits` and `first`. With no hits, `first` stays null.
Figures time_search(const SongDb& db, const std::function<SearchHits()>& search) {
  SearchHits hits;
  const double ms = median_ms(search_runs, [&] { hits = search(); });
  Figures figures{{"ms", ms}, {"hits", hits.size()}, {"first", nullptr}};
  // A hit is a position in `db.songs()`, not an id. `back()` is the `first` figure, so that one
  // must stay last in the list above.
  if (!hits.empty()) figures.back().value = db.songs()[hits.front()].id;
  return figures;
}

Result<Figures> scan(Arguments arguments) {
  const auto& folder = arguments[0];
  const auto& file = arguments[1];
  const double start = steady_seconds();
  const double cpu_start = cpu_seconds();
  auto walked = songdb::walk_song_folder(folder);
  if (!walked) return fail("{}: no song folder", folder);
  auto db = ZOV_TRY(plain(SongDb::open(file)));
  // The kind must be read here, because the walk is moved into the scan's options below.
  // `telling_kind_s` covers the walk, the opening of the database and this call.
  db.add_source(folder, walked->kind);

  const double scan_start = steady_seconds();
  const double scan_cpu = cpu_seconds();
  songdb::ScanProgress progress;
  songdb::ScanOptions options;
  options.walked.push_back(std::move(*walked));
  auto result = songdb::scan_sources(db.sources(), progress, std::move(options));
  // Counted now, because the merge takes `result` away.
  const auto errors = result.errors.size();
  const double scan_end = steady_seconds();
  const double scan_end_cpu = cpu_seconds();
  db.merge_scan(std::move(result));
  const double merge_end = steady_seconds();
  const double merge_end_cpu = cpu_seconds();
  ZOV_TRY(plain(db.save(file)));
  const double end = steady_seconds();
  const double end_cpu = cpu_seconds();
  // Each phase starts at the reading that ended the one before, so the four wall figures add up to
  // `wall_s`. `cpu_s` also holds what the process spent before `start`, so the four processor
  // figures need not add up to it.
  return Figures{{"songs", db.songs().size()},
                 {"errors", errors},
                 {"wall_s", end - start},
                 {"telling_kind_s", scan_start - start},
                 {"reading_s", scan_end - scan_start},
                 {"merging_s", merge_end - scan_end},
                 {"saving_s", end - merge_end},
                 {"telling_kind_cpu_s", scan_cpu - cpu_start},
                 {"reading_cpu_s", scan_end_cpu - scan_cpu},
                 {"merging_cpu_s", merge_end_cpu - scan_end_cpu},
                 {"saving_cpu_s", end_cpu - merge_end_cpu},
                 {"cpu_s", end_cpu}};
}

// `cpu_s` is the whole process's; `open_cpu_s` the opening's alone, which a loaded machine moves less.
Result<Figures> open(Arguments arguments) {
  const double cpu_start = cpu_seconds();
  const double start = steady_seconds();
  const auto db = ZOV_TRY(plain(SongDb::open(arguments[0])));
  const double wall = steady_seconds() - start;
  return Figures{{"songs", db.songs().size()},
                 {"wall_s", wall},
                 {"open_cpu_s", cpu_seconds() - cpu_start},
                 {"cpu_s", cpu_seconds()}};
}

Result<Figures> search(Arguments arguments) {
  const auto db = ZOV_TRY(plain(SongDb::open(arguments[0])));
  return time_search(db, [&] { return db.search(arguments[1]); });
}

Result<Figures> search_lyrics(Arguments arguments) {
  const auto db = ZOV_TRY(plain(SongDb::open(arguments[0])));
  songdb::LyricSearch lyrics;
  const auto search = [&] { return lyrics.search(db, arguments[1]); };

  const double start = steady_seconds();
  // The first search is made outside the timed runs, and its hits are dropped. `index_s` includes
  // it and grows in sleeps of 5 ms: an index ready after 12 ms is noticed after the third sleep,
  // at 15 ms or later.
  for (search(); lyrics.is_building(); lyrics.poll(db))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const double index_seconds = steady_seconds() - start;
  auto figures = time_search(db, search);
  figures.push_back({"index_s", index_seconds});
  return figures;
}

// The usage must name as many arguments as the function reads: `scan` takes `arguments[0]` and
// `arguments[1]` without looking at the size.
const Verb scan_verb("scan", "FOLDER DB", scan);
const Verb open_verb("open", "DB", open);
const Verb search_verb("search", "DB QUERY", search);
const Verb lyrics_verb("lyrics", "DB QUERY", search_lyrics);

}  // namespace
}  // namespace zov::bench
