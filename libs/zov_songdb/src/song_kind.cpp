/*
 * Looks up a path's extension in a small table to find its song kind, and uses that kind to tell
 * whether the path is one of the two audio kinds.
 */
#include "zov_songdb/song_kind.h"

#include <utility>

#include "zov_base/path.h"

namespace zov::songdb {
namespace {

constexpr std::pair<std::string_view, SongKind> extensions[] = {
    {"zov", SongKind::container},
    {"zovG", SongKind::live_guitar},
    {"zovM", SongKind::painted},
    {"zovS", SongKind::studio},
};

}  // namespace

std::optional<SongKind> song_kind(std::string_view path) {
  for (const auto& [extension, kind] : extensions) {
    if (path::has_extension(path, extension)) return kind;
  }
  return std::nullopt;
}

bool is_audio_song_path(std::string_view path) {
  const auto kind = song_kind(path);
  // A path with no known extension leaves `kind` empty, which equals neither value, so the answer
  // is false.
  return kind == SongKind::painted || kind == SongKind::studio;
}

}  // namespace zov::songdb
