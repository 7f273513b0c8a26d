// Watches, while a song plays, whether the machine keeps up with the screen and the sound, over windows of
// 20 s. The first window that stutters or starves the sound writes one "slow" report, with the figures and
// the settings that weigh on speed; nothing is shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "zov_base/time.h"

namespace zov::player {

class App;

struct FrameWatch {
  std::optional<double> window_start;  // steady seconds; none while no window runs
  double sum_ms = 0;
  std::uint32_t frames = 0;
  float longest_ms = 0;
  std::uint32_t slow_frames = 0;
  std::uint64_t underruns_at_start = 0;
  float highest_load = 0;  // of the audio callback, 0 to 1
  bool reported = false;   // once a run
};

// Once a frame, after everything was drawn.
void watch_frame_times(App& app, double now = steady_seconds());

// The rates at which frames should come, and below which the screen counts as stuttering.
struct FrameRates {
  double target = 50;
  double least = 30;
};
FrameRates frame_rates(const App& app);

}  // namespace zov::player
