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

struct Range {
  double low;
  double high;

  Range(double from, double to) : low(std::min(from, to)), high(std::max(from, to)) {}
};

// While a box is dragged. Without it, slow steps would all be rounded away.
struct Unrounded {
  double value;
};

// While a box is typed into.
struct Typing {
  std::string at_first;
  std::string text;
  float width;
};

bool is_logarithmic(double from, double to, const Number& number) {
  return number.logarithmic && from > 0 && to > 0;
}

double settled(double value, Range range, const Number& number) {
  if (number.step > 0) value = std::round(value / number.step) * number.step;
  if (number.whole) value = std::round(value);
  return bounded(value, range.low, range.high) + 0.0;  // adding zero turns -0 into 0
}

void write(double& value, double wanted, Response& response) {
  // A value that lives in a float comes back a little off; holding still is no change.
  constexpr double float_error = 1e-7;
  if (std::abs(wanted - value) <= std::abs(wanted) * float_error) return;
  value = wanted;
  response.mark_changed();
}

double speed_of(Range range, const Number& number) {
  if (number.speed > 0) return number.speed;
  const double span = range.high - range.low;
  return std::isfinite(span) && span > 0 ? span / points_across_range : 1;
}

int decimals_of(Range range, const Number& number) {
  if (number.decimals) return std::max(*number.decimals, 0);
  if (number.whole) return 0;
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
  if (const auto prefix = trim(number.prefix); text.starts_with(prefix)) text.remove_prefix(prefix.size());
  if (const auto suffix = trim(number.suffix); text.ends_with(suffix)) text.remove_suffix(suffix.size());
  return parse_number<double>(trim(text));
}

Response typed_box(Ui& ui, Id id, Typing& typing, double& value, Range range, const Number& number) {
  const Response field = text_field(ui, typing.text,
                                    {.id = id.with("typed"),
                                     .width = typing.width,
                                     .padding = Margin{box_padding / 2, 0},
                                     .align = Align::center,
                                     .select_all_on_focus = true});
  // The field's own response tells of every keystroke, and only the finished value is a change.
  Response response = ui.interact(field.rect, id, Sense::hover);
  if (field.has_focus()) return response;

  const bool cancelled = ui.input().consume(Key::escape) || !field.lost_focus();
  ui.input().consume(Key::enter);
  if (!cancelled && typing.text != typing.at_first) {
    const auto wanted = parsed(typing.text, number);
    if (wanted && std::isfinite(*wanted)) write(value, settled(*wanted, range, number), response);
  }
  ui.memory().remove<Typing>(id);
  return response;
}

void follow_drag(Ui& ui, Response& response, double& value, Range range, const Number& number) {
  if (response.drag_started()) ui.memory().set(response.id, Unrounded{finite_or(value, 0)});
  if (response.drag_delta().x == 0) return;
  double& exact = ui.memory().at<Unrounded>(response.id).value;
  exact = bounded(exact + response.drag_delta().x * speed_of(range, number), range.low, range.high);
  const double scale = std::pow(10.0, number.format ? most_decimals : decimals_of(range, number));
  write(value, settled(std::round(exact * scale) / scale, range, number), response);
}

Response number_box(Ui& ui, double& value, Range range, const Number& number, float least_width) {
  const Id id = ui.next_id();
  if (auto* typing = ui.memory().find<Typing>(id)) return typed_box(ui, id, *typing, value, range, number);
  ui.next_id();  // the field takes one too, and later widgets must keep theirs

  const Style& style = ui.style();
  const TextLayout text = ui.painter().layout(text_of(value, range, number), style.font);
  const Rect rect = ui.take({std::max({text.width() + 2 * box_padding, style.control_width, least_width}),
                             std::max(text.height(), style.row_height)});
  Response response = ui.interact(rect, id, Sense::click_and_drag).cursor(Cursor::resize_horizontal);
  follow_drag(ui, response, value, range, number);
  if (response.clicked()) {
    // What is offered for editing must be something that the parser reads.
    const std::string offered = number.format && number.parse ? text.text() : digits_of(value, range, number);
    ui.memory().set(id, Typing{.at_first = offered, .text = offered, .width = rect.width()});
    ui.ctx().request_focus(id.with("typed"));
  }
  const Look& look = ui.look(response);
  ui.painter().box(rect, look.radius, look.fill, look.border);
  ui.painter().text(rect.center(), Anchor::center, text, look.text);
  return response;
}

void paint_rail(const Ui& ui, const Response& response, float knob_x) {
  const Style& style = ui.style();
  const Painter& painter = ui.painter();
  const Rect groove = response.rect.place({response.rect.width(), style.slider_rail}, Anchor::center);
  painter.fill(groove, style.idle.radius, mix(style.idle.fill, style.text, 0.1f));
  painter.fill(groove.with_right(knob_x), style.idle.radius, style.accent);
  const Vec2 knob{knob_x, groove.center().y};
  if (response.hovered() || response.held()) painter.disc(knob, knob_radius + 4, style.accent.faded(0.25f));
  painter.disc(knob, knob_radius - 1, white, {2, style.accent});
}

Response rail(Ui& ui, double& value, double from, double to, const Number& number) {
  const float width = number.width > 0 ? number.width : ui.style().slider_width;
  Response response = ui.allocate({width, ui.style().row_height}, Sense::click_and_drag);
  const float start = response.rect.left() + knob_radius;
  const float travel = std::max(width - 2 * knob_radius, 1.0f);
  if (const auto pointer = response.pointer();
      pointer && (response.pressed() || response.held() || response.dragged())) {
    write(value, rail_value((pointer->x - start) / travel, from, to, number), response);
  }
  const auto paint = number.paint_rail ? number.paint_rail : paint_rail;
  paint(ui, response, start + travel * rail_position(value, from, to, number));
  return response;
}

}  // namespace

float rail_position(double value, double from, double to, const Number& number) {
  if (from == to) return 0;
  const double position = is_logarithmic(from, to, number)
                              ? std::log(std::max(value, std::min(from, to)) / from) / std::log(to / from)
                              : (value - from) / (to - from);
  return static_cast<float>(bounded(position, 0, 1));
}

double rail_value(float position, double from, double to, const Number& number) {
  const double t = bounded(position, 0, 1);
  const double value =
      is_logarithmic(from, to, number) ? from * std::pow(to / from, t) : std::lerp(from, to, t);
  return settled(value, {from, to}, number);
}

Response drag_value(Ui& ui, double& value, double from, double to, const Number& number) {
  return number_box(ui, value, {from, to}, number, number.width);
}

Response slider(Ui& ui, double& value, double from, double to, const Number& number) {
  std::optional<Response> parts;
  const Response whole = ui.row([&](Ui& row) {
    row.space(entry_indent(ui));
    parts = rail(row, value, from, to, number);
    if (number.show_value) *parts |= number_box(row, value, {from, to}, number, 0);
    if (!number.label.empty()) *parts |= label(row, number.label);
  });
  parts->rect = whole.rect;
  return *parts;
}

}  // namespace zov::gui
