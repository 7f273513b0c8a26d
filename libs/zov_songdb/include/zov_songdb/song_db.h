// The song catalogue in memory: library folders, their songs, play statistics and the search over them.
// A plain value without locks. Only `open`, `import_json` and the two saves touch the disk.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "zov_songdb/error.h"
#include "zov_songdb/song.h"
#include "zov_songdb/source.h"

namespace zov::songdb {

class SearchIndex;
struct ScanResult;

struct Stats {
  std::uint32_t plays = 0;
  std::uint64_t last_played = 0;  // seconds since 1970; 0 is never

  bool operator==(const Stats&) const = default;
};

// By uid. An entry outlives its song, so that play counts survive a rescan.
using StatsMap = std::map<std::string, Stats, std::less<>>;

// Positions in `SongDb::songs()`, best first. Good until the song list changes.
using SearchHits = std::vector<std::size_t>;

// How long a file operation waits for another connection before it fails as `locked`.
inline constexpr std::chrono::milliseconds default_lock_wait{5000};

class SongDb {
 public:
  SongDb();
  // Keeps the songs' order, but leaves out those whose source is not in the list.
  SongDb(std::vector<Source> sources, std::vector<Song> songs, StatsMap stats = {});

  // A file that is not there gives an empty catalogue, and is not created.
  static DbResult<SongDb> open(std::string_view path,
                               std::chrono::milliseconds lock_wait = default_lock_wait);
  // Reads the JSON library of early versions and the statistics beside it. Nothing when it is not there.
  static DbResult<std::optional<SongDb>> import_json(std::string_view path);
  // Each is one transaction: whatever cuts it off, the file keeps its earlier content.
  DbResult<> save(std::string_view path) const;
  DbResult<> save_stats(std::string_view path) const;

  const std::vector<Source>& sources() const { return sources_; }
  const std::vector<Song>& songs() const { return songs_; }
  const StatsMap& stats() const { return stats_; }
  // Changes with the song list, and is never the same for two different lists.
  std::uint64_t revision() const { return revision_; }
  // The first song with this code, in any letter case; null when there is none.
  const Song* song_by_uid(std::string_view code) const;

  // Does nothing when the folder is a source already.
  void add_source(std::string path, SourceKind kind);
  void remove_source(std::size_t index);
  // The scanned folders' songs are replaced by what was found. A folder must be a source to count.
  void merge_scan(ScanResult scan);
  void remove_songs(const PathSet& main_paths);
  void record_play(std::string_view uid, std::uint64_t unix_time);

  // Tries the query exactly, then retyped on the other keyboard layout, then both again with typing errors
  // allowed, and stops at the first that finds a song. A blank query lists `recent_first()`.
  SearchHits search(std::string_view query) const;
  SearchHits search_exact(std::string_view query) const;
  SearchHits search_fuzzy(std::string_view query) const;
  // Every song: the played ones from the latest play back, then the others by uid.
  const SearchHits& recent_first() const { return recent_first_; }

 private:
  void songs_changed();
  void order_by_last_play();

  std::vector<Source> sources_;
  std::vector<Song> songs_;
  StatsMap stats_;

  std::uint64_t revision_ = 0;
  std::shared_ptr<const SearchIndex> index_;
  SearchHits recent_first_;
};

// The folders that a catalogue file still names, read as far as it lets them be, and without a change to it:
// for a damaged one, which may yet hold them.
DbResult<std::vector<Source>> read_sources_only(std::string_view path);

// What `SongDb::save_stats` does, for a copy of the counts that a worker can own.
DbResult<> save_stats(std::string_view path, const StatsMap& stats);

}  // namespace zov::songdb
