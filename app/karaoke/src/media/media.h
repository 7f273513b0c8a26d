// The players of the host's own media: the music player's and the intermission music's.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/mp3_player.h"
#include "media/video_player.h"
#include "media/web_view.h"
#include "zov_base/channel.h"

namespace zov::player {

struct Host;

// What the music player's window keeps between frames; none of it is saved.
struct Mp3Window {
  bool open = false;
  bool eq_shown = true;
  bool list_shown = true;
  std::string preset;                 // the last one picked, until a band moves
  std::optional<double> seek_target;  // seconds, while the position bar is held
};

// The small browser of the video site: its page, and where the window drew it.
struct MiniBrowser {
  bool open = false;
  std::unique_ptr<WebView> view;
  std::optional<ViewBounds> area;      // logical pixels of the main window, while the window is drawn
  std::optional<std::uint8_t> action;  // 0 back, 1 forward, 2 reload, 3 home
};

struct Media {
  explicit Media(const Host& host);

  Mp3Player mp3;           // the music player window's
  Mp3Player intermission;  // shuffles the whole list, for the breaks between songs
  VideoPlayer video;
  Mp3Window mp3_window;
  MiniBrowser browser;
  bool cuts_open = false;  // the song cut window
  Receiver<std::vector<std::string>> intermission_scan;
  bool intermission_scan_started = false;
  std::optional<double> intermission_tried_at;  // on `App::now`
  std::uint64_t mp3_source_seen = 0;            // to tell a track that has just started
};

}  // namespace zov::player
