/*
 * Takes the painter out of the stock panel frame and puts back one clipped to the screen, so glass
 * that overhangs the edge is cut while layout stays the same.
 */
#include "full/stemwin/body_frame.h"

#include "ui/style/surfaces.h"

namespace zov::player::ui::stemwin {

void body_frame(gui::Ui& ui, gui::Body contents) {
  gui::Frame frame = panel_frame(14, 14);
  frame.fill_width = true;
  frame.background = [screen = ui.ctx().screen(), panel = std::move(frame.background)](
                         const gui::Painter& painter, gui::Rect rect) {
    panel(painter.clipped(screen), rect);
  };
  ui.frame(frame, contents);
}

}  // namespace zov::player::ui::stemwin
