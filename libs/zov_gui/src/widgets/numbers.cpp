/*
 * Edits numbers with a slider, a box that can be dragged or typed into, or both. Each part builds
 * a ValueDrag from the same Number settings, lets value_drag change the value, and then paints it
 * as it is after the change. The slider joins rail, box and label into one response. How many
 * decimals the box shows also decides how finely it drags, through speed_of and decimals_of.
 */
#include "zov_gui/numbers.h"

#include <fmt/core.h>

#include "widgets/face.h"
#include "zov_base/unicode.h"
#include "zov_gui/text_field.h"
#include "zov_gui/widgets.h"

namespace zov::gui {
namespace {

constexpr double points_across_range = 200;
constexpr int most_decimals = 6;
constexpr float knob_radius = 8;
constexpr float box_padding = 7;

// Puts the ends in order for the box, so from may be above to. The rail gets them as given.
struct Range {
  double low;
  double high;

  Range(double from, double to) : low(std::min(from, to)), high(std::max(from, to)) {}
};

// A logarithm needs both ends above zero; other ranges fall back to a linear law.
bool is_logarithmic(double from, double to, const Number& number) {
  return number.logarithmic && from > 0 && to > 0;
}

// The value's change per point of dragging. By default 200 points cross the range, so 0 to 50
// moves by 0.25 a point; an empty or infinite range moves by 1.
double speed_of(Range range, const Number& number) {
  if (number.speed > 0) return number.speed;
  const double span = range.high - range.low;
  return std::isfinite(span) && span > 0 ? span / points_across_range : 1;
}

int decimals_of(Range range, const Number& number) {
  if (number.decimals) return std::max(*number.decimals, 0);
  if (number.whole) return 0;
  // Tells whether a power of ten is fine enough. A step must become whole: 0.25 gives 2.5 at one
  // decimal and 25 at two, so two are shown. Without a step the speed must reach half a unit: 0.25
  // gives 2.5 at one decimal, so one is enough.
  const auto shows_enough = [&](double scale) {
    if (number.step <= 0) return speed_of(range, number) * scale >= 0.5;
    return std::abs(number.step * scale - std::round(number.step * scale)) < 1e-4;
  };
  int decimals = 0;
  while (decimals < most_decimals && !shows_enough(std::pow(10.0, decimals))) ++decimals;
  return decimals;
}

std::string digits_of(double value, Range range, const Number& number) {
  return fmt::format("{:.{}f}", value, decimals_of(range, number));
}

std::string text_of(double value, Range range, const Number& number) {
  if (number.format) return number.format(value);
  return fmt::format("{}{}{}", number.prefix, digits_of(value, range, number), number.suffix);
}

std::optional<double> parsed(std::string_view text, const Number& number) {
  if (number.parse) return number.parse(text);
  text = trim(text);
  // Prefix and suffix are optional in typed text, so a bare number is read as well. A parser of
  // the caller's own gets the text untouched.
  if (const auto prefix = trim(number.prefix); text.starts_with(prefix)) text.remove_prefix(prefix.size());
  if (const auto suffix = trim(number.suffix); text.ends_with(suffix)) text.remove_suffix(suffix.size());
  return parse_number<double>(trim(text));
}

ValueDrag drag_of(double from, double to, const Number& number) {
  return {.law = law_of(from, to, number), .step = number.step, .whole = number.whole};
}

Response number_box(Ui& ui, double& value, Range range, const Number& number, float least_width) {
  const Id id = ui.next_id();
  ValueDrag drag = drag_of(range.low, range.high, number);
  const double span = range.high - range.low;
  drag.grab = Grab::relative;
  // The travel is the number of points that cross the whole range: 0 to 50 at a speed of 0.25
  // takes 200.
  drag.travel = static_cast<float>(std::isfinite(span) && span > 0 ? span / speed_of(range, number) : 1);
  // Slow steps land on what the box can show.
  if (drag.step <= 0)
    drag.step = std::pow(10.0, -(number.format ? most_decimals : decimals_of(range, number)));
  drag.click_to_type = true;
  // What is offered for editing must be something that the parser reads.
  drag.format = [&](double shown) {
    return number.format && number.parse ? number.format(shown) : digits_of(shown, range, number);
  };
  drag.parse = [&](std::string_view text) { return parsed(text, number); };

  const Style& style = ui.style();
  // Asked before value_drag runs, as the answer may differ after it. A box that began the frame as
  // a text field is not painted over.
  const bool was_typing = is_typing_value(ui, id);
  const TextLayout text = ui.painter().layout(text_of(value, range, number), style.font);
  const Rect rect = ui.take({std::max({text.width() + 2 * box_padding, style.control_width, least_width}),
                             std::max(text.height(), style.row_height)});
  const Response response = value_drag(ui, rect, id, value, drag).cursor(Cursor::resize_horizontal);
  if (was_typing) return response;
  const Look& look = ui.look(response);
  ui.painter().box(rect, look.radius, look.fill, response.has_focus() ? style.selection_border : look.border);
  // The text was laid out before the drag to size the box, so a changed value needs a new layout.
  // The box keeps the old text's width for this frame.
  ui.painter().text(
      rect.center(), Anchor::center,
      response.changed() ? ui.painter().layout(text_of(value, range, number), style.font) : text, look.text);
  return response;
}

void paint_rail(const Ui& ui, const Response& response, float knob_x) {
  const Style& style = ui.style();
  const Painter& painter = ui.painter();
  const Rect groove = response.rect.place({response.rect.width(), style.slider_rail}, Anchor::center);
  painter.fill(groove, style.idle.radius, groove_color(style));
  painter.fill(groove.with_right(knob_x), style.idle.radius, style.accent);
  const Vec2 knob{knob_x, groove.center().y};
  if (response.hovered() || response.held()) painter.disc(knob, knob_radius + 4, style.accent.faded(0.25f));
  painter.disc(knob, knob_radius - 1, white, {2, style.accent});
}

Response rail(Ui& ui, double& value, double from, double to, const Number& number) {
  const float width = number.width > 0 ? number.width : ui.style().slider_width;
  const Rect rect = ui.take({width, ui.style().row_height});
  ValueDrag drag = drag_of(from, to, number);
  const float inset = number.knob_inset > 0 ? number.knob_inset : knob_radius;
  drag.inset = Margin{inset, 0};
  const Response response = value_drag(ui, rect, ui.next_id(), value, drag);
  // Must use the same inset as the drag, or the knob would drift from the pointer. A width of 160
  // with insets of 8 leaves 144, so the middle is at 8 + 72 = 80.
  const float travel = std::max(width - 2 * inset, 1.0f);
  const float knob_x = rect.left() + inset + travel * static_cast<float>(drag.law.position(value));
  if (number.paint_rail) {
    number.paint_rail(ui, response, knob_x);
  } else {
    paint_rail(ui, response, knob_x);
  }
  return response;
}

}  // namespace

Law law_of(double from, double to, const Number& number) {
  return is_logarithmic(from, to, number) ? Law::logarithmic(from, to) : Law::linear(from, to);
}

// Here number.width is the box's least width, while in a slider it is the rail's width and the box
// gets 0.
Response drag_value(Ui& ui, double& value, double from, double to, const Number& number) {
  return number_box(ui, value, {from, to}, number, number.width);
}

Response slider(Ui& ui, double& value, double from, double to, const Number& number) {
  std::optional<Response> parts;
  const Response whole = ui.row([&](Ui& row) {
    row.space(entry_indent(ui));
    // The rail runs before the box, so the box shows a value dragged on the rail in the same
    // frame.
    parts = rail(row, value, from, to, number);
    if (number.show_value) *parts |= number_box(row, value, {from, to}, number, 0);
    if (!number.label.empty()) *parts |= label(row, number.label);
  });
  // The caller gets the whole row as the rectangle, with the parts' merged clicks and changes.
  parts->rect = whole.rect;
  return *parts;
}

}  // namespace zov::gui
