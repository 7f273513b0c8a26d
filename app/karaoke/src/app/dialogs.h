// The system's file dialogs. Each runs on a thread of its own, and what was picked is put to use in a later
// frame. One is open at a time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zov_base/channel.h"

namespace zov::player {

class App;

enum class DialogKind {
  sound_files,
  song_folder,
  lyric_font,
  background_picture,
  background_folder,
  background_video,
  drum_sound,  // the slot is the drum piece
  music_folder,
  video_folder,
  intermission_files,
  intermission_folder,
  genre_font,  // the slot is the music style
  pad_sound,   // the slot is the DJ pad
};

struct DialogRequest {
  DialogKind kind = DialogKind::sound_files;
  std::size_t slot = 0;
  std::optional<std::string> start;  // a folder to open in, or a file of it
};

struct Dialogs {
  DialogRequest request;
  Receiver<std::vector<std::string>> answer;

  bool is_open() const { return static_cast<bool>(answer); }
};

// Does nothing while another is open.
void open_dialog(App& app, DialogRequest request);
void poll_dialog(App& app);

}  // namespace zov::player
