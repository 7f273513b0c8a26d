// The show as last saved in session.json, so that it can be restored after a crash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zov_base/result.h"
#include "zov_songdb/song.h"

namespace zov::config {

struct Snapshot {
  bool clean = false;          // written at closing, with no song current
  std::uint64_t saved_at = 0;  // seconds since 1970
  std::optional<songdb::Song> song;
  double pos = 0;        // seconds
  std::int32_t key = 0;  // semitones
  double speed = 0;      // 0 when the file names none
  bool playing = false;
  std::vector<songdb::Song> queue;
  bool stop_after = false;

  static Result<Snapshot> from_json(std::string_view text);
  // Compact. Fails when a song's path is not valid UTF-8.
  Result<std::string> to_json() const;

  bool operator==(const Snapshot&) const = default;
};

}  // namespace zov::config
