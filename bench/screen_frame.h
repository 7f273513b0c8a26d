// The time of one frame of the player's main window, built and turned into triangles: the median of many.
#pragma once

#include "bench.h"
#include "support/test_screen.h"
#include "zov_gui/draw_list.h"

namespace zov::bench {

inline double screen_frame_ms(player::TestScreen& player, gui::Vec2 window_size, int runs) {
  auto& screen = player.screen();
  return median_ms(runs, [&] {
    screen.ctx().request_repaint();
    screen.step();
    gui::tessellate(screen.output().main.layers, screen.ctx().fonts(), window_size, 1);
  });
}

}  // namespace zov::bench
