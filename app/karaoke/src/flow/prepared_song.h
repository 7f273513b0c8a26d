// The slow part of a song's start: reading, humanising and analysis. Any thread may do it.
#pragma once

#include "flow/now_playing.h"
#include "stems/stem_start.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_base/result.h"

namespace zov::player {

struct PreparedSong {
  CurrentSong song;
  SharedSong midi;
  SharedSong human;        // null when the amounts change no note
  HumanAmounts amounts{};  // that it was made with
  std::bitset<128> drum_notes;
  PreloadedStems stems;  // decoded only by the preload
};

Result<PreparedSong> prepare_song(const songdb::Song& song, const HumanAmounts& amounts);

}  // namespace zov::player
