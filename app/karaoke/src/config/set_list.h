// Songs prepared for a singer or an event, each with the key and speed that suit them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zov_songdb/song.h"

namespace zov::config {

struct SetItem {
  songdb::Song song;     // a copy: later changes of the catalogue do not reach it
  std::int32_t key = 0;  // semitones
  double speed = 1;

  bool operator==(const SetItem&) const = default;
};

struct SetList {
  std::string name;
  std::vector<SetItem> items;

  bool operator==(const SetList&) const = default;
};

}  // namespace zov::config
