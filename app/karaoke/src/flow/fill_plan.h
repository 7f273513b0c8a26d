// Lays a drum fill out on the UI clock.
#pragma once

#include <optional>
#include <vector>

#include "flow/medley_fills.h"

namespace zov::config {
struct Settings;
}

namespace zov::player {

struct TimedHit {
  double time = 0;
  std::uint8_t note = 0;
  std::uint8_t velocity = 0;
};

struct FillPlan {
  std::vector<TimedHit> hits;  // the next one due is the last
  double end = 0;
};

struct FillRequest {
  double start = 0;
  double bpm = 120;                    // of what follows the fill
  std::optional<double> outgoing_bpm;  // a much faster song before it makes the fill slow down
  bool landing = true;                 // false when the next song's own drums take over
};

// The fill that the settings choose, over a hi-hat pulse.
FillPlan build_medley_fill(const config::Settings& settings, const FillRequest& request);
// The fill that suits the tempo, alone, landing at `end`.
FillPlan build_chorus_fill(double bpm, double end);
double chorus_fill_seconds(double bpm);

// Seconds per beat of a fill at that tempo.
double fill_beat(double bpm);
// The hi-hat that keeps time under a fill, counted in half beats.
FillHit pulse_hit(int half_beat);

}  // namespace zov::player
