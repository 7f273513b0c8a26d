// How well the current song is sung, and the banner of the last one.
#pragma once

#include <optional>
#include <vector>

#include "flow/now_playing.h"
#include "zov_base/channel.h"

namespace zov::player {

struct ScoreBanner {
  double shown_at = 0;  // on the UI clock
  int score = 0;        // 0 to 100
  int stars = 1;        // 1 to 5
};

// All of it starts again with each song.
struct Score {
  double voiced = 0;  // seconds in which a note was due and the voice was on
  double on_pitch = 0;
  std::optional<double> last_step_at;  // on the UI clock
  // The notes that the tracker hears in the song's lead voice, once, in place of its melody.
  Receiver<std::vector<NoteSegment>> reference_job;
  std::optional<ScoreBanner> banner;

  // The song is sung again from its start: what was sung before counts no more. Its notes stay.
  void start_over() {
    voiced = on_pitch = 0;
    banner.reset();
  }
};

}  // namespace zov::player
