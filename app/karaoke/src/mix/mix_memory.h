// The mixes set aside while a song plays with its own, so that the general mix can come back.
#pragma once

#include <optional>

#include "config/song_memory.h"

namespace zov::player {

struct MixMemory {
  std::optional<config::SongMix> mix_to_restore;   // the general mix, while a locked one plays
  std::optional<config::SongMix> mix_before_lock;  // what was in force before a mix was locked
};

}  // namespace zov::player
