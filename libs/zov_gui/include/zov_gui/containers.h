// Containers with a life of their own: floating areas and windows, scroll areas, submenus.
#pragma once

#include "zov_gui/ui.h"

namespace zov::gui {

struct Area {
  Order order = Order::middle;
  // This point of the area lies at `pos` or, without one, at the same point of the screen; plus `offset`.
  Anchor anchor = Anchor::left_top;
  std::optional<Vec2> pos = {};
  Vec2 offset = {};
  float min_width = 0;
  float max_width = infinity;  // where text wraps
  Frame frame = {};
  bool movable = false;
  bool click_through = false;
  bool keep_on_screen = true;
  bool keeps_tooltips_off = false;  // a hover text never meets it, such as a notice that must be read whole
};

// Sized by its content, on the layer {order, id}. In its first frame it is only measured. It comes to the
// front when it appears. The response senses clicks on the bare area.
Response area(Context& ctx, Id id, const Area& area, Body body);

struct Window {
  std::string_view title = {};           // without one there is no title bar
  bool* open = nullptr;                  // gives the title bar a close button, which clears it
  std::optional<Frame> frame = {};       // the style's window frame unless given
  std::optional<Vec2> default_pos = {};  // centred unless given
  std::optional<Vec2> pos = {};          // held there: the user cannot move it
  Vec2 default_size = {340, 420};
  Vec2 min_size = {96, 32};
  Vec2 max_size = Vec2::splat(infinity);
  bool resizable = true;
  bool scroll = false;       // the content scrolls vertically
  bool fill_height = false;  // keeps its height even when the content is shorter
};

// On the layer {middle, id}. It is moved by any bare part, raised by a click, grows to fit its content and
// opens where it was left. Sizes include the frame.
Response window(Context& ctx, Id id, const Window& window, Body body);

// Bars that always stand beside the content at one thickness, a lane with a handle inside it, both in the
// text colour: fainter at rest, stronger under the pointer and while dragged.
struct SolidBars {
  float thickness = 13;
  float shortest_handle = 140;
  float margin = 4;  // between the lane's edges and the handle
};

struct Scroll {
  bool horizontal = false;
  bool vertical = true;
  float max_width = infinity;
  float max_height = infinity;
  bool fill_height = false;  // takes all the height there is, even with little content
  bool stick_to_bottom = false;
  bool floating_bars = false;  // over the content instead of beside it
  std::optional<SolidBars> solid_bars = {};
  std::optional<Vec2> offset = {};  // jumps there
};

struct Scrolled {
  Rect viewport;
  Vec2 offset;  // pass it back as Scroll::offset to own the position
  Vec2 content_size;
};

Scrolled scroll_area(Ui& ui, Id name, const Scroll& scroll, Body body);
inline Scrolled scroll_area(Ui& ui, Id name, Body body) {
  return scroll_area(ui, name, {}, body);
}

struct Rows {
  std::size_t count = 0;
  float height = 0;
  std::optional<float> gap = {};           // the style's spacing unless given
  std::optional<std::size_t> reveal = {};  // scrolls this row into view
  Scroll scroll = {};
};

// A list of any length: only the rows in view are built, each in a column of its own.
Scrolled scroll_rows(Ui& ui, Id name, const Rows& rows, FunctionRef<void(Ui&, std::size_t index)> row);

// An entry that opens another menu beside its own when it is hovered. Outside a menu it is a menu button.
Response submenu(Ui& ui, std::string_view text, const Menu& menu, Body body);
inline Response submenu(Ui& ui, std::string_view text, Body body) {
  return submenu(ui, text, {}, body);
}

}  // namespace zov::gui
