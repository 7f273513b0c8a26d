/*
 * Turns the times of button presses into a tempo by averaging the gaps in the newest unbroken run.
 */
#include "lights/tap_tempo.h"

#include <algorithm>
#include <cmath>

namespace zov::lights {
namespace {

constexpr std::size_t kept_taps = 12;
constexpr std::size_t counted_taps = 6;
constexpr double longest_gap = 2.0;  // seconds

}  // namespace

bool tap_tempo(std::vector<double>& taps, float& bpm, double now) {
  if (taps.size() >= kept_taps) taps.erase(taps.begin(), taps.end() - (kept_taps - 1));
  taps.push_back(now);
  std::size_t run = 0;
  for (std::size_t at = 1; at < taps.size(); ++at) {
    if (taps[at] - taps[at - 1] > longest_gap) run = at;
  }
  const std::size_t count = std::min(counted_taps, taps.size() - run);
  if (count < 2) return false;
  // Taps at 0, 0.5, 1.0 and 1.5 span three gaps: 1.5 / 3 = 0.5 s, so 120.
  const double interval = (taps.back() - taps[taps.size() - count]) / static_cast<double>(count - 1);
  // Presses that share one time would divide by zero.
  if (!(interval > 0)) return false;
  bpm = static_cast<float>(std::round(std::clamp(60 / interval, 40.0, 240.0)));
  return true;
}

}  // namespace zov::lights
