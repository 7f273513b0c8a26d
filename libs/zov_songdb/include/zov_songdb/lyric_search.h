// Finds songs by a piece of their lyrics, in any spacing, without tone marks or with typing errors.
#pragma once

#include <functional>
#include <memory>

#include "zov_base/channel.h"
#include "zov_songdb/song_db.h"

namespace zov::songdb {

class LyricIndex;

// Owns the lyric index. Building one reads every song, so a worker does it, and not before it is needed.
// All calls come from the thread that owns the catalogue. Dropping this abandons a build.
class LyricSearch {
 public:
  // Gives a song's whole lyrics. Called on several threads at once.
  using Reader = std::function<std::string(const Song&)>;

  // Reads the songs' files.
  LyricSearch();
  explicit LyricSearch(Reader reader);

  // Songs with the whole query, then with all its words, then near misses; the lately played first.
  // Empty until there is an index of this song list. A blank query lists every song.
  SearchHits search(const SongDb& db, std::string_view query);

  // Once per frame. True when a build has just ended and the search should be run again.
  bool poll(const SongDb& db);
  bool is_building() const { return static_cast<bool>(build_); }

 private:
  using SharedIndex = std::shared_ptr<const LyricIndex>;

  void drop_stale_index(const SongDb& db);
  void start_build(const SongDb& db);

  Reader reader_;
  SharedIndex index_;
  Receiver<SharedIndex> build_;
};

}  // namespace zov::songdb
