// What moves with the beat: the four dots, and the flash that other painters throb with.
#pragma once

#include "ui/stage/lyric_palette.h"
#include "zov_gui/context.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Finds the hits of a drum in its meter: a peak well above the one before.
class KickDetector {
 public:
  // 1 at a hit, and dying away after it.
  float flash(double now, float peak);

 private:
  double hit_at_ = -10;
  float last_peak_ = 0;
};

// 0 to 1. It follows the kick drum, or the beat in a song that has none.
float kick_flash(gui::Context& ctx, const App& app);

void beat_dots(const gui::Painter& painter, gui::Vec2 right_center, const App& app,
               const LyricPalette& colors);

}  // namespace zov::player::ui
