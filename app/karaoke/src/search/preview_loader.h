// The opening words of search hits, read on workers and remembered. To forget them all, assign a new one.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "zov_base/channel.h"
#include "zov_songdb/song.h"

namespace zov::player {

class PreviewLoader {
 public:
  static constexpr std::size_t max_loads = 3;
  static constexpr std::size_t max_remembered = 3000;

  // Never waits. Nothing until the song has been read, so ask again; empty when it has no preview.
  std::optional<std::string> preview(const songdb::Song& song);
  // Once a frame. True when a preview has arrived.
  bool poll();
  bool is_loading() const { return !pending_.empty(); }

 private:
  // Both by the song's main file.
  std::unordered_map<std::string, std::string> done_;
  std::unordered_map<std::string, Receiver<std::string>> pending_;
};

}  // namespace zov::player
