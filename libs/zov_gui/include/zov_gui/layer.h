// A window is a stack of layers. Each has its own drawing, and the top one under the pointer takes the input.
#pragma once

#include "zov_gui/geometry.h"
#include "zov_gui/id.h"

namespace zov::gui {

enum class Order : std::uint8_t {
  background,  // the root and its panels
  middle,      // floating windows
  foreground,  // menus and quick panels
  tooltip,
  top,
};

struct Layer {
  Order order = Order::background;
  Id id = {};

  constexpr bool operator==(const Layer&) const = default;
};

inline constexpr Layer root_layer{Order::background, "root"};

struct VisibleLayer {
  Layer layer;
  Rect rect;
};

}  // namespace zov::gui
