// The players of the host's own media: the music player's and the intermission music's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "media/mp3_player.h"
#include "media/video_player.h"
#include "zov_base/channel.h"

namespace zov::player {

struct Host;

struct Media {
  explicit Media(const Host& host);

  Mp3Player mp3;           // the music player window's
  Mp3Player intermission;  // shuffles the whole list, for the breaks between songs
  VideoPlayer video;
  Receiver<std::vector<std::string>> intermission_scan;
  bool intermission_scan_started = false;
  std::optional<double> intermission_tried_at;  // on `App::now`
  std::uint64_t mp3_source_seen = 0;            // to tell a track that has just started
};

}  // namespace zov::player
