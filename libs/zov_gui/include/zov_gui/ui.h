// A region being filled with widgets, top-down or as a row. It lives for one call of its container's body.
#pragma once

#include "zov_gui/context.h"
#include "zov_gui/flow.h"
#include "zov_gui/response.h"
#include "zov_gui/style.h"

namespace zov::gui {

// In these options a width or height of 0 means "as the content needs".
struct Row {
  Align align = Align::center;  // vertically
  bool from_right = false;      // takes all the width that is left, and fills it from the right
  bool wrap = false;
  float width = 0;
  float height = 0;  // otherwise the tallest item, and at least the style's row height
  std::optional<float> spacing = {};
};

struct Column {
  Align align = Align::start;  // horizontally; other than `start` takes all the width
  bool stretch = false;        // buttons are as wide as the column
  float width = 0;
  float height = 0;
  std::optional<float> spacing = {};
};

struct Grid {
  std::optional<Vec2> spacing = {};
  float min_column_width = 0;
  bool striped = false;
};

struct Nest;

struct ScrollTarget {
  Rect rect;
  std::optional<Align> align;
};

class Ui {
 public:
  // A column that fills `rect` on a layer. Containers make these; drawing code is handed them.
  Ui(Context& ctx, Layer layer, Id id, Rect rect);

  Context& ctx() const { return *ctx_; }
  Input& input() const { return ctx_->input(); }
  Memory& memory() const { return ctx_->memory(); }
  double time() const { return ctx_->time(); }
  Layer layer() const { return layer_; }
  // Names a place, such as a picture without text, for the program's own checks (`Harness::marked`, the
  // runner's screen list) to find. Costs nothing while none is looking.
  void mark(std::string_view name, Rect rect) const;
  const Painter& painter() const { return painter_; }
  const Style& style() const { return *style_; }
  // Changes hold for the rest of this region and what it contains.
  Style& edit_style();
  // The colours of a stock control in the state that the response tells.
  const Look& look(const Response& response) const;

  // The same in every frame, whatever comes and goes before it; unique if the name is, within the nearest
  // window, scroll area or named scope.
  Id id(Id name) const { return scope_.with(name); }
  // Unique, and the same for as long as the widgets before it are.
  Id next_id() { return seed_.with(widgets_++); }

  // --- Room

  Rect max_rect() const { return flow_.bounds; }
  Rect used_rect() const { return flow_.used; }
  Rect available_rect() const { return flow_.available(); }
  Vec2 available_size() const { return available_rect().size(); }
  float available_width() const { return available_size().x; }
  float available_height() const { return available_size().y; }
  // Where text should wrap: more than is available in a menu or an area that can still grow.
  float wrap_width() const { return available_width() + flow_.slack; }
  const Flow& flow() const { return flow_; }

  void set_min_width(float width);
  void set_max_width(float width);
  void set_width(float width);
  void set_min_height(float height);
  void set_max_height(float height);
  void set_height(float height);
  // Between this region's items.
  Vec2 spacing() const { return own_spacing_.value_or(style_->item_spacing); }
  // Here and in all that this region contains.
  void set_spacing(Vec2 spacing);
  void clip_to(Rect rect) { painter_ = painter_.clipped(rect); }
  void fade(float opacity) { painter_ = painter_.faded(opacity); }
  // No more input in this region, and all it paints is faint.
  void disable();
  bool is_enabled() const { return enabled_; }

  // --- Placing widgets

  void space(float amount) { flow_.skip(amount); }
  // Takes exactly this much room at the cursor.
  Rect take(Vec2 size);
  // Where take() would put it.
  Rect peek(Vec2 size) const { return Flow(flow_).next(size, spacing()); }
  Response allocate(Vec2 size, Sense sense = Sense::hover) { return interact(take(size), sense); }
  // Takes a rectangle of the caller's choice, and moves the cursor past it.
  Response allocate_rect(Rect rect, Sense sense = Sense::hover);
  // Senses any rectangle, and takes no room.
  Response interact(Rect rect, Sense sense) { return interact(rect, next_id(), sense); }
  Response interact(Rect rect, Id id, Sense sense);
  // Within the clip, and with no other layer over it.
  bool contains_pointer(Rect rect) const;
  bool is_visible(Rect rect) const { return painter_.clip().intersects(rect); }

  // --- Nesting. The response senses hovering over what the body used.

  Response row(Body body) { return row({}, body); }
  Response row(const Row& row, Body body);
  Response row_from_right(Body body) { return row({.from_right = true}, body); }
  Response wrapping_row(Body body) { return row({.wrap = true}, body); }
  // In a row, columns hang from the top.
  Response column(Body body) { return column({}, body); }
  Response column(const Column& column, Body body);
  Response centered(Body body) { return column({.align = Align::center}, body); }
  // Side by side, sharing the width equally.
  Response columns(int count, FunctionRef<void(Ui&, int index)> body);
  // Each row() of the body is a row of the grid, and each item of that row a cell.
  Response grid(Body body) { return grid({}, body); }
  Response grid(const Grid& grid, Body body);
  Response indent(Body body) { return frame({.padding = {style_->indent, 0, 0, 0}}, body); }

  // The content runs top-down. What the frame senses, it senses under the content's widgets.
  Response frame(const Frame& frame, Body body) { return this->frame(frame, Sense::hover, body); }
  Response frame(const Frame& frame, Sense sense, Body body);

  // A column, or a row as high as the rectangle, that takes no room here.
  Response place(Rect rect, Body body);
  Response place(Rect rect, Row row, Body body);

  // These go on in the same flow; changes of style, clip and width end with the body.
  Response scope(Body body) { return scope_with(scope_, next_child_id(), body); }
  Response scope(Id name, Body body) { return scope_with(id(name), id(name), body); }
  Response scope(std::size_t index, Body body) { return scope(Id("index").with(index), body); }
  Response enabled_if(bool enabled, Body body);

  // Cuts a strip off the bottom of the room that is left. With height 0 it is as high as its content.
  Response bottom_panel(float height, Body body) { return bottom_panel(height, {}, body); }
  Response bottom_panel(float height, const Frame& frame, Body body);
  // All the room that is left.
  Response central_panel(Body body) { return central_panel({}, body); }
  Response central_panel(const Frame& frame, Body body);

  // --- The containers around this region

  // Has the nearest scroll area show a rectangle: at an alignment, or else by the shortest way.
  void scroll_to(Rect rect, std::optional<Align> align = {}) const;
  bool is_in_menu() const;
  // Closes the menu that holds this region, with the menus that it is a submenu of.
  void close_menu() const;

 private:
  friend struct UiAccess;

  Id next_child_id() { return seed_.with(~children_++); }
  Ui child(Id seed, const Flow& flow) const;
  Response nest(const Nest& nest, FunctionRef<Vec2(Ui&)> fill);
  Vec2 fill_row(const Row& row, Body body);
  Response interact_at(std::size_t depth, Rect rect, Id id, Sense sense);
  Response scope_with(Id scope, Id seed, Body body);
  Response panel(Rect rect, const Frame& frame, Body body);

  Context* ctx_;
  const Style* style_;
  Painter painter_;
  Layer layer_;
  Flow flow_;
  Id scope_;
  Id seed_;
  // Counted apart, so that a label which comes and goes does not rename the rows after it.
  std::uint64_t widgets_ = 0;
  std::uint64_t children_ = 0;
  Style* own_style_ = nullptr;
  std::optional<Vec2> own_spacing_;
  GridColumns* grid_ = nullptr;
  std::optional<ScrollTarget>* scroll_target_ = nullptr;
  bool enabled_ = true;
};

}  // namespace zov::gui
