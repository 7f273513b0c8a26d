/*
 * Moves a popup by changing an offset stored under its id, and tells panels when a dismissal
 * belongs to a menu instead.
 */
#include "ui/widgets/popup.h"

#include "ui/root/window_ids.h"

namespace zov::player::ui {

void drag_popup_offset(const gui::Response& handle, gui::Id popup) {
  gui::Context& ctx = handle.ctx();
  const auto offset = kept::popup_offset.with(popup);
  handle.cursor(handle.dragged() ? gui::Cursor::grabbing_hand : gui::Cursor::open_hand);
  // Tested before the drag, so movement during a double click cannot leave an offset behind.
  if (handle.double_clicked()) {
    offset.remove(ctx);
  } else if (handle.drag_delta() != gui::Vec2{}) {
    offset.at(ctx) += handle.drag_delta();
  } else {
    return;
  }
  ctx.request_repaint();  // the popup has been placed already
}

bool popup_takes_dismissal(gui::Context& ctx) {
  return ctx.is_menu_open() || kept::popup_open_last_frame.get(ctx);
}

}  // namespace zov::player::ui
