// The set-list window's own state: which list it shows, what the host is typing, and the song picked from a
// search. It lasts the whole run, also while the window is closed, and is never saved; the lists themselves
// are settings (`config/set_list.h`).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/set_list.h"
#include "zov_songdb/song.h"

namespace zov::player {

// A song chosen from the search, waiting for its key and speed.
struct SetListPick {
  songdb::Song song;
  std::int32_t key = 0;  // semitones
  double speed = 1;
};

struct SetListSearch {
  std::string text;
  std::string searched;                 // the text that `results` were found for
  std::uint64_t searched_revision = 0;  // of the catalogue they point into
  std::vector<std::size_t> results;     // positions in the catalogue's song list, best first
  std::optional<SetListPick> picked;
  std::uint64_t searches = 0;  // run in the catalogue so far
};

struct SetListPanel {
  bool open = false;
  std::size_t selected = 0;  // into the settings' lists
  std::string new_name;
  std::optional<std::size_t> armed_delete;  // the list whose delete button was pressed once
  SetListSearch search;
};

// What the window asks for while it is drawn, carried out after it.
struct SetListAction {
  enum class Kind : std::uint8_t { sing_now, queue, load_list };
  Kind kind = Kind::queue;
  std::vector<config::SetItem> items;  // one, but for a whole list
};

}  // namespace zov::player
