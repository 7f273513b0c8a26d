// Tells where the time of slow frames goes.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "zov_base/time.h"

namespace zov::player {

// In the order in which a frame passes through them.
enum class FrameBucket { logic, backdrop, bar, mixer, stage, other };

struct FrameTimer {
  std::optional<double> frame_start;  // steady seconds
  std::optional<double> last_lap;
  std::array<double, 6> bucket_ms{};

  void begin_frame(double now = steady_seconds()) { frame_start = last_lap = now; }

  // Books the time since the last lap.
  void lap(FrameBucket bucket, double now = steady_seconds()) {
    if (last_lap) bucket_ms[static_cast<std::size_t>(bucket)] += std::max(now - *last_lap, 0.0) * 1000;
    last_lap = now;
  }
};

}  // namespace zov::player
