// The open menus of one OS window. Each was opened from the one before it.
#pragma once

#include <optional>
#include <vector>

#include "zov_gui/layer.h"

namespace zov::gui {

enum class MenuKind : std::uint8_t {
  at_pointer,
  dropdown,
  list,  // a dropdown that any click closes
  submenu,
};

struct OpenMenu {
  Id owner;
  Layer owner_layer;
  Rect owner_rect;
  MenuKind kind = MenuKind::dropdown;
  Vec2 pointer = {};  // when it was opened
  Layer layer = {};
  std::optional<Vec2> size = {};  // none until it is measured
  bool stay_open = false;
  bool is_new = true;
  bool shown = false;
  bool closing = false;
  std::optional<double> abandoned_at = {};  // when the pointer went to another entry of the parent
  float shift = 0;                          // sideways, to make room for a submenu beside it
  Id shut_by_key;  // the entry whose submenu Escape closed: the pointer must leave it before it opens again
};

class MenuStack {
 public:
  bool empty() const { return menus_.empty(); }
  const std::vector<OpenMenu>& all() const { return menus_; }
  OpenMenu* owned_by(Id owner);
  OpenMenu* on_layer(Layer layer);
  // The menu that was opened from a widget on this layer.
  OpenMenu* opened_from(Layer layer);

  // Replaces whatever else was opened from the owner's layer.
  void open(OpenMenu menu);
  // Closing takes effect when the frame ends, so a menu's body is never cut short.
  void close(Layer layer);
  void close_all();
  // Takes back what this frame asked to close.
  void keep_open();
  // Escape's way: one menu at a time.
  void close_innermost();
  // Moves the menu from which this layer's line of submenus was opened; the submenus follow their entries.
  void make_room(Layer layer, float by);
  // Closes the menus that a press on this layer lies outside of. True when the press is spent on that.
  bool dismiss_for_press(Layer pressed);
  // Drops the menus that are closing, or whose owner was not shown.
  void end_frame();

 private:
  // How many menus lie under a widget on this layer, its own included.
  std::size_t depth_of(Layer layer) const;

  std::vector<OpenMenu> menus_;
};

}  // namespace zov::gui
