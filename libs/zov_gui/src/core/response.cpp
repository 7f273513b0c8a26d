#include "zov_gui/response.h"

#include "core/core.h"

namespace zov::gui {

std::optional<Vec2> Response::pointer() const {
  const bool concerned = hovered() || held() || pressed() || clicked() || secondary_clicked() || drag_ended();
  return concerned ? ctx_->input().pointer.pos : std::nullopt;
}

bool Response::has_focus() const {
  return ctx_->focused() == id;
}

void Response::request_focus() const {
  ctx_->request_focus(id);
}

void Response::surrender_focus() {
  surface_of(*ctx_).focus.surrender(*this);
}

Response Response::cursor(Cursor shape) const {
  if (hovered() || held()) ctx_->set_cursor(shape);
  return *this;
}

Response Response::operator|(const Response& other) const {
  Response both = *this;
  both.rect = rect.unite(other.rect);
  both.flags_ |= other.flags_;
  if (!dragged()) both.drag_delta_ = other.drag_delta_;
  return both;
}

}  // namespace zov::gui
