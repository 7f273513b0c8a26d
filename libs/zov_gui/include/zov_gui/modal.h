// A modal: a scrim over everything beneath, and a frame in the middle of the screen that has all the input.
#pragma once

#include "zov_gui/ui.h"

namespace zov::gui {

// The veil that a modal lays over everything beneath it.
inline constexpr Color scrim_veil = Color::black_alpha(150);

struct Modal {
  std::optional<Frame> frame = {};  // the style's window frame unless given
  std::optional<Color> scrim = {};  // `scrim_veil` unless given
  float max_width = 560;            // where its labels wrap
  bool close_on_escape = true;
  bool close_on_backdrop = true;  // a click on the scrim
};

// On the layer {foreground, name}, over windows and under the menus that it opens. Shows nothing while `open`
// is false. Escape and a click on the scrim clear `open`; an Escape that leaves a text field or closes a menu
// in it does not. Gives whether it is still open.
bool modal(Context& ctx, Id name, bool& open, const Modal& modal, Body body);
inline bool modal(Context& ctx, Id name, bool& open, Body body) {
  return modal(ctx, name, open, {}, body);
}

// A modal's scrim alone, over the whole screen on the layer {order, name}, for a window that places itself
// above it. Its response is clicked when a click falls on the scrim.
Response scrim(Context& ctx, Id name, Order order, Color veil = scrim_veil);

}  // namespace zov::gui
