/*
 * Answers questions about where a song's files lie, for both forms of location: three files for an
 * NcnLocation, a single path for a ZovLocation.
 */
#include "zov_songdb/song.h"

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_songdb/song_kind.h"

namespace zov::songdb {

// The reference points into `location` and lasts only as long as it does.
const std::string& main_path(const Location& location) {
  if (const auto* ncn = std::get_if<NcnLocation>(&location)) return ncn->midi;
  return std::get<ZovLocation>(location).path;
}

bool same_location(const Location& a, const Location& b) {
  // Once the alternatives are known to agree, `second` is set whenever `first` is, which the last
  // line relies on.
  if (a.index() != b.index() || !path::equal(main_path(a), main_path(b))) return false;
  const auto* first = std::get_if<NcnLocation>(&a);
  const auto* second = std::get_if<NcnLocation>(&b);
  return !first || (path::equal(first->lyrics, second->lyrics) && path::equal(first->cursor, second->cursor));
}

bool Song::is_stem_song() const {
  const auto* file = std::get_if<ZovLocation>(&location);
  if (!file) return false;
  // The kind is asked of the path alone; an NcnLocation has already been answered with false.
  const auto kind = song_kind(file->path);
  return kind == SongKind::live_guitar || kind == SongKind::studio;
}

bool Song::files_exist() const {
  // Anything there but a folder: a named pipe is for the song's reader to refuse by name, as a damaged file.
  const auto there = [](const std::string& file) { return exists(file) && !is_folder(file); };
  const auto* files = std::get_if<NcnLocation>(&location);
  return there(main_path(location)) && (!files || (there(files->lyrics) && there(files->cursor)));
}

}  // namespace zov::songdb
