/*
 * Answers lyric searches from an index built on a worker thread, and starts that build on the
 * first search that needs it. Until poll takes in the finished index, searches find nothing; its
 * true result says that searching again is worthwhile. An index is dropped once the catalogue's
 * revision differs from its own.
 */
#include "zov_songdb/lyric_search.h"

#include "lyrics/find_lyrics.h"
#include "zov_base/thread.h"
#include "zov_base/unicode.h"
#include "zov_songdb/load.h"

namespace zov::songdb {

LyricSearch::LyricSearch() : LyricSearch(lyrics_text) {}

LyricSearch::LyricSearch(Reader reader) : reader_(std::move(reader)) {}

SearchHits LyricSearch::search(const SongDb& db, std::string_view query) {
  if (is_blank(query) || db.songs().empty()) return db.recent_first();
  drop_stale_index(db);
  if (index_) return find_lyrics(*index_, db.recent_first(), query);
  if (!is_building()) start_build(db);
  return {};
}

bool LyricSearch::poll(const SongDb& db) {
  auto built = build_.try_recv();
  if (built) index_ = std::move(*built);
  if (built || built.error() == RecvError::closed) build_ = {};
  // The catalogue may have changed while the index was being built.
  drop_stale_index(db);
  // A build that died asks for no new search: that would only start the next one, frame after frame.
  return built.has_value();
}

void LyricSearch::drop_stale_index(const SongDb& db) {
  if (index_ && index_->revision() != db.revision()) index_.reset();
}

void LyricSearch::start_build(const SongDb& db) {
  auto channel = make_channel<SharedIndex>(1);
  build_ = std::move(channel.receiver);
  start_worker("lyric-index", [songs = db.songs(), revision = db.revision(), reader = reader_,
                               sender = std::move(channel.sender)] {
    const auto read_while_wanted = [&](const Song& song) {
      // Once the receiver is gone, the remaining songs count as empty, so an unwanted build ends
      // without reading them.
      return sender.is_closed() ? std::string() : reader(song);
    };
    sender.send(std::make_shared<const LyricIndex>(songs, revision, read_while_wanted));
  });
}

}  // namespace zov::songdb
