// One song running into the next, bridged by a drum fill.
#pragma once

#include <optional>
#include <vector>

#include "flow/fill_plan.h"

namespace zov::player {

class App;
struct CurrentSong;

// Times are on the UI clock.
struct Medley {
  struct Transition {
    double next_start = 0;  // when the next song is loaded
    double fill_end = 0;    // and when it plays
  };
  struct CountIn {
    double due = 0;
    double step = 0;  // seconds between clicks
    int clicks = 0;
  };
  struct Reference {
    double bpm = 0;  // with the speed applied
    int key = 0;
  };

  std::optional<Transition> transition;
  std::optional<double> next_start;  // handed to the song that follows
  std::optional<Reference> tempo;    // of the medley's first song
  std::optional<CountIn> count_in;   // a hi-hat that keeps time once the song's drums have stopped
  std::vector<TimedHit> fill_hits;   // the next one due is the last
  bool advancing = false;
  bool song_ended = false;           // the advance came from the end of a song
  bool rhythm_after_medley = false;  // a groove plays on after the last song
  bool window_open = false;          // the medley settings are shown
};

// Once a frame: leaves a song before its tail, and starts the next as the fill ends.
void poll_medley(App& app);
// Once a frame: plays the drum hits that are due.
void poll_fill_hits(App& app);

// At a song's start, while the song before is still current: gives `next` the medley's tempo and key.
void apply_medley_lock(App& app, const CurrentSong& next);
// Plays a fill now. The song that is being started waits for its end.
void schedule_medley_fill(App& app, const CurrentSong& next);

void start_rhythm_after_medley(App& app);
void end_rhythm_after_medley(App& app);
// Drops whatever is under way: transition, count-in, fill and groove.
void cancel_medley_steps(App& app);

}  // namespace zov::player
