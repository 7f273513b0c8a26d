// The songs that wait to be sung.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "zov_songdb/song.h"

namespace zov::player {

struct KeyAndSpeed {
  int key = 0;  // semitones
  double speed = 1;
};

struct PlayQueue {
  std::deque<songdb::Song> songs;                       // the front is next
  std::map<std::string, KeyAndSpeed> queued_key_speed;  // by uid; taken when that song starts
  bool end_after_song = false;
  std::optional<double> gap_timer;  // when the pause between two songs is over
};

}  // namespace zov::player
