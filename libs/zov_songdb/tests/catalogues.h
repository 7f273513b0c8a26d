// Small catalogues made in memory, and their songs read back as codes.
#pragma once

#include "zov_base/unicode.h"
#include "zov_songdb/song_db.h"

namespace zov::songdb {

// The uid is the id in upper case, so song_of("a9") and song_of("A9") share the uid "A9". The path
// follows from the source: id "b" in source 1 lies at "/1/b.zov".
inline Song song_of(const std::string& id, std::string title = "", std::string artist = "",
                    std::uint64_t source = 0) {
  return {.uid = to_upper(id),
          .id = id,
          .title = std::move(title),
          .artist = std::move(artist),
          .source = source,
          .location = ZovLocation{fmt::format("/{}/{}.zov", source, id)}};
}

// Its sources are "/0", "/1" and "/2".
inline SongDb catalogue_of(std::vector<Song> songs) {
  return SongDb({{"/0", SourceKind::zov}, {"/1", SourceKind::ncn}, {"/2", SourceKind::zov}},
                std::move(songs));
}

using Codes = std::vector<std::string>;

inline Codes codes(const std::vector<Song>& songs) {
  Codes list;
  for (const auto& song : songs) list.push_back(song.id);
  return list;
}

// Hits are indexes into `db.songs()`; the codes keep the order of the hits, and `at` throws on an
// index out of range.
inline Codes codes(const SongDb& db, const SearchHits& hits) {
  Codes list;
  for (const auto hit : hits) list.push_back(db.songs().at(hit).id);
  return list;
}

}  // namespace zov::songdb
