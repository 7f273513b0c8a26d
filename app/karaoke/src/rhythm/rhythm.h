// The two drum clocks, which play without a song: grooves with the metronome, and percussion.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

namespace zov::player {

class App;

// The UI thread steers the clocks by writing here; they look at every tick.
struct RhythmState {
  std::atomic<std::size_t> style = 0;             // 0 is none, else an index of `rhythm_styles()` plus 1
  std::atomic<std::uint32_t> tempo_x100 = 12000;  // of the groove and the metronome, in hundredths of a BPM
  std::atomic<std::uint32_t> volume_x100 = 80;    // of both clocks

  std::atomic<bool> metronome_on = false;
  std::atomic<bool> metronome_hold = false;  // silent although on
  std::atomic<std::uint32_t> beats = 4;
  std::atomic<std::uint64_t> click_pos = 0;  // written by the clock: ticks into the bar, 12 to a beat

  std::atomic<bool> perc_on = false;
  std::atomic<bool> perc_hold = true;
  std::atomic<std::uint32_t> perc_tempo_x100 = 12000;
  std::atomic<std::uint32_t> perc_num = 4;  // the song's time signature
  std::atomic<std::uint32_t> perc_den = 4;

  std::atomic<bool> quit = false;
};

struct Rhythm {
  // What a studio stem song has switched off, until a song of another kind comes.
  struct Parked {
    std::size_t style = 0;
    bool metronome_on = false;
    bool perc_on = false;
    bool medley = false;
  };

  ~Rhythm() { state.quit = true; }

  RhythmState state;
  std::optional<Parked> parked;
  std::uint64_t followed_load = 0;  // the song start whose time signature the percussion has
  std::vector<std::jthread> clocks;
};

// A clock that gets no thread is left out.
void start_rhythm_threads(App& app);

}  // namespace zov::player
