// The player's UI thread drawing the karaoke screen in mid-line, as it does while a song plays.
#pragma once

#include <atomic>

namespace zov::bench {

// Builds a full-HD frame and turns it into triangles 60 times a second until `stop` is set; sets `drawing`
// once the first frame is drawn.
void draw_stage_until(const std::atomic<bool>& stop, std::atomic<bool>& drawing);

}  // namespace zov::bench
