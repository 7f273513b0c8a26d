#include "core/menu_stack.h"

namespace zov::gui {

OpenMenu* MenuStack::owned_by(Id owner) {
  const auto found = std::ranges::find(menus_, owner, &OpenMenu::owner);
  return found == menus_.end() ? nullptr : &*found;
}

OpenMenu* MenuStack::on_layer(Layer layer) {
  const std::size_t depth = depth_of(layer);
  return depth > 0 ? &menus_[depth - 1] : nullptr;
}

OpenMenu* MenuStack::opened_from(Layer layer) {
  const std::size_t depth = depth_of(layer);
  return depth < menus_.size() ? &menus_[depth] : nullptr;
}

void MenuStack::open(OpenMenu menu) {
  menus_.resize(depth_of(menu.owner_layer));
  menu.layer = {std::max(Order::foreground, menu.owner_layer.order), Id("menu").with(menus_.size())};
  menus_.push_back(menu);
}

void MenuStack::close(Layer layer) {
  for (std::size_t depth = depth_of(layer); depth > 0; --depth) {
    menus_[depth - 1].closing = true;
    if (menus_[depth - 1].kind != MenuKind::submenu) break;
  }
}

void MenuStack::close_all() {
  for (OpenMenu& menu : menus_) menu.closing = true;
}

void MenuStack::keep_open() {
  for (OpenMenu& menu : menus_) menu.closing = false;
}

void MenuStack::close_innermost() {
  const Id owner = menus_.back().owner;
  menus_.pop_back();
  if (!menus_.empty()) menus_.back().shut_by_key = owner;
}

void MenuStack::make_room(Layer layer, float by) {
  for (std::size_t depth = depth_of(layer); depth > 0; --depth) {
    if (menus_[depth - 1].kind == MenuKind::submenu) continue;
    menus_[depth - 1].shift += by;
    return;
  }
}

bool MenuStack::dismiss_for_press(Layer pressed) {
  // Submenus follow the pointer instead, so a press in their parent reaches its entry.
  const auto outside =
      std::find_if(menus_.begin() + static_cast<std::ptrdiff_t>(depth_of(pressed)), menus_.end(),
                   [](const OpenMenu& menu) { return menu.kind != MenuKind::submenu; });
  if (outside == menus_.end()) return false;
  menus_.erase(outside, menus_.end());
  return true;
}

void MenuStack::end_frame() {
  const auto gone = [](const OpenMenu& menu) { return menu.closing || !menu.shown; };
  menus_.erase(std::ranges::find_if(menus_, gone), menus_.end());
  for (OpenMenu& menu : menus_) menu.shown = menu.is_new = false;
}

std::size_t MenuStack::depth_of(Layer layer) const {
  const auto found = std::ranges::find(menus_, layer, &OpenMenu::layer);
  return found == menus_.end() ? 0 : found - menus_.begin() + 1;
}

}  // namespace zov::gui
