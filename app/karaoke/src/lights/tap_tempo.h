// The tempo that the host taps on the lights' TAP button.
#pragma once

#include <vector>

namespace zov::lights {

// `taps` keeps the last 12 presses, in UI seconds. True when the tempo changed: the newest run of taps (a
// pause of over 2 s starts one afresh) gives it from its last six, within 40 to 240.
bool tap_tempo(std::vector<double>& taps, float& bpm, double now);

}  // namespace zov::lights
