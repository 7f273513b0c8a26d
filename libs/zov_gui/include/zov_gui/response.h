// What the user did to a widget in this frame, and the tooltips and menus that hang on it.
#pragma once

#include <optional>
#include <string_view>

#include "zov_base/function_ref.h"
#include "zov_gui/layer.h"

namespace zov::gui {

class Context;
class Ui;
enum class Cursor : std::uint8_t;

// The contents of a container.
using Body = FunctionRef<void(Ui&)>;

// Of overlapping widgets that sense more than hovering, the later one takes the pointer.
enum class Sense : std::uint8_t {
  hover,
  click,
  drag,
  click_and_drag,
  edit,    // as click_and_drag, and takes the keyboard when pressed or reached with Tab
  adjust,  // as click_and_drag, and takes the arrow keys when pressed; plain keys stay shortcuts
};

struct Menu {
  float min_width = 0;
  float max_width = 480;  // where labels wrap
  float max_height = infinity;
  bool stay_open = false;  // its buttons do not close it
  bool stretch = true;     // its buttons are flat and as wide as the menu
};

class Response {
 public:
  Rect rect;
  Id id;

  bool enabled() const { return has(is_enabled); }
  bool hovered() const { return has(is_hovered); }
  // Also when disabled, or under another widget of its layer.
  bool contains_pointer() const { return has(has_pointer); }

  // Clicks fire on release. The second click of a double click is a click too.
  bool clicked() const { return has(was_clicked); }
  bool double_clicked() const { return has(was_double_clicked); }
  bool secondary_clicked() const { return has(was_secondary_clicked); }
  // The primary button went down on it in this frame; and is still down, wherever the pointer is now.
  bool pressed() const { return has(was_pressed); }
  bool held() const { return has(is_held); }
  // The primary button came up in this frame after it went down on it: the end of a click or a drag.
  bool released() const { return has(was_released); }

  // Only once the pointer has moved a few points; the first delta includes them.
  bool dragged() const { return has(is_dragged); }
  bool drag_started() const { return has(began_drag); }
  bool drag_ended() const { return has(ended_drag); }
  Vec2 drag_delta() const { return drag_delta_; }
  // While it is hovered, held or just released.
  std::optional<Vec2> pointer() const;

  bool changed() const { return has(was_changed); }
  void mark_changed() { flags_ |= was_changed; }

  bool has_focus() const;
  bool gained_focus() const { return has(got_focus); }
  bool lost_focus() const { return has(gave_up_focus); }
  void request_focus() const;
  void surrender_focus();

  // Shown after a short rest, on disabled widgets too. An empty text shows nothing; of two, the first shows.
  Response tooltip(std::string_view text) const;
  Response tooltip(Body body) const;
  Response disabled_tooltip(std::string_view text) const { return enabled() ? *this : tooltip(text); }
  // While it is hovered or held.
  Response cursor(Cursor shape) const;

  // Opened at the pointer by a secondary click.
  Response context_menu(Body body) const { return context_menu({}, body); }
  Response context_menu(const Menu& menu, Body body) const;
  // Opened below the widget by a click.
  Response menu(Body body) const { return menu({}, body); }
  Response menu(const Menu& menu, Body body) const;
  bool is_menu_open() const;

  // What happened to either, on the rectangle round both, under the first one's id.
  Response operator|(const Response& other) const;
  Response& operator|=(const Response& other) { return *this = *this | other; }

  Context& ctx() const { return *ctx_; }
  Layer layer() const { return layer_; }

 private:
  friend class Focus;
  friend class Interaction;
  friend class Ui;

  enum Flag : std::uint16_t {
    is_enabled = 1 << 0,
    is_hovered = 1 << 1,
    has_pointer = 1 << 2,
    was_clicked = 1 << 3,
    was_double_clicked = 1 << 4,
    was_secondary_clicked = 1 << 5,
    was_pressed = 1 << 6,
    is_held = 1 << 7,
    is_dragged = 1 << 8,
    began_drag = 1 << 9,
    ended_drag = 1 << 10,
    was_changed = 1 << 11,
    got_focus = 1 << 12,
    gave_up_focus = 1 << 13,
    was_released = 1 << 14,
  };

  Response(Context& ctx, Layer layer, Id id, Rect rect) : rect(rect), id(id), ctx_(&ctx), layer_(layer) {}
  bool has(Flag flag) const { return (flags_ & flag) != 0; }
  void set(Flag flag, bool on) { flags_ |= on ? flag : 0; }

  Context* ctx_;
  Layer layer_;
  Vec2 drag_delta_;
  std::uint16_t flags_ = 0;
};

}  // namespace zov::gui
