/*
 * The picker edits an RGB colour through a remembered hue, saturation and value. Each frame it
 * first brings that memory into line with the colour, then lets a held pointer move a marker in
 * the square or the strip, and writes the result back before the number boxes edit the channels
 * directly. The buttons show the colour and open the picker in a menu.
 */
#include "zov_gui/color_picker.h"

#include "zov_gui/numbers.h"

namespace zov::gui {
namespace {

constexpr float picker_width = 228;
constexpr float square_height = 160;
constexpr float strip_height = 16;
constexpr float marker_radius = 8;

// Where in the widget the held pointer is, from (0, 0) to (1, 1).
std::optional<Vec2> picked_place(const Response& response) {
  const auto pointer = response.pointer();
  if (!pointer || !(response.held() || response.pressed())) return std::nullopt;
  // Clamping holds a drag that leaves the widget at its edge: 50 past the right side still gives x
  // = 1.
  const Vec2 inside = response.rect.clamp(*pointer) - response.rect.min;
  return Vec2{inside.x / response.rect.width(), inside.y / response.rect.height()};
}

void paint_marker(const Painter& painter, Vec2 center, Color color) {
  painter.disc(center, marker_radius, Color::black_alpha(110));
  painter.disc(center, marker_radius - 2, color, {2, white});
}

Response shade_square(Ui& ui, Hsv& hsv) {
  auto response = ui.allocate({picker_width, square_height}, Sense::click_and_drag).cursor(Cursor::crosshair);
  // Saturation grows to the right and value upwards, so the top right corner is the pure hue and
  // the whole bottom edge is black.
  if (const auto place = picked_place(response)) hsv = {hsv.h, place->x, 1 - place->y};
  ui.painter().horizontal_gradient(response.rect, white, to_color({hsv.h, 1, 1}), 4);
  ui.painter().vertical_gradient(response.rect, transparent, black, 4);
  paint_marker(ui.painter(), response.rect.at(Vec2{hsv.s, 1 - hsv.v}), to_color(hsv));
  return response;
}

Response hue_strip(Ui& ui, Hsv& hsv) {
  auto response = ui.allocate({picker_width, strip_height}, Sense::click_and_drag);
  if (const auto place = picked_place(response)) hsv.h = place->x;
  // Within each sixth of the hue circle RGB changes linearly, so six two-colour gradients are
  // enough. The first runs from red at 0 to yellow at 1/6.
  constexpr int sectors = 6;
  for (int i = 0; i < sectors; ++i) {
    const float from = static_cast<float>(i) / sectors;
    const float to = static_cast<float>(i + 1) / sectors;
    const Rect part{response.rect.at(Vec2{from, 0.2f}), response.rect.at(Vec2{to, 0.8f})};
    ui.painter().horizontal_gradient(part, to_color({from, 1, 1}), to_color({to, 1, 1}));
  }
  paint_marker(ui.painter(), response.rect.at(Vec2{hsv.h, 0.5f}), to_color({hsv.h, 1, 1}));
  return response;
}

void channel_boxes(Ui& ui, Color& color) {
  // Three boxes have two gaps between them: with a spacing of 6, each is (228 - 12) / 3 = 72 wide.
  const float width = (picker_width - 2 * ui.style().item_spacing.x) / 3;
  ui.row([&](Ui& row) {
    for (const auto& [prefix, channel] : {std::pair{"R ", &color.r}, {"G ", &color.g}, {"B ", &color.b}}) {
      drag_value(row, *channel, 0, 255, {.speed = 1, .prefix = prefix, .width = width});
    }
  });
}

}  // namespace

Response color_picker(Ui& ui, Color& color) {
  const Color before = color;
  // Grey has no hue and black no saturation, so the markers' places are kept and not worked out anew.
  auto& hsv = ui.memory().at<Hsv>(ui.next_id());
  if (to_color(hsv) != color) hsv = to_hsv(color);
  auto response = ui.frame({.padding = marker_radius}, [&](Ui& column) {
    const auto square = shade_square(column, hsv);
    const auto strip = hue_strip(column, hsv);
    // The markers come before the boxes, so that the boxes show the new numbers in the same frame.
    if (picked_place(square) || picked_place(strip)) color = to_color(hsv);
    channel_boxes(column, color);
  });
  if (color != before) response.mark_changed();
  return response;
}

Response color_button(Ui& ui, Color& color) {
  const Color before = color;
  auto response = ui.allocate({ui.style().control_width, ui.style().row_height}, Sense::click);
  response.menu({.stay_open = true, .stretch = false}, [&](Ui& menu) { color_picker(menu, color); });
  const auto& look = ui.look(response);
  ui.painter().box(response.rect, look.radius, look.fill, look.border);
  ui.painter().fill(response.rect.shrink(3), std::max(look.radius - 2, 0.0f), color);
  // The picker in the menu edits `color` in place, so only a comparison with the value at the
  // start tells of a change.
  if (color != before) response.mark_changed();
  return response;
}

Response color_button(Ui& ui, std::array<std::uint8_t, 3>& rgb) {
  // The picker needs a Color, so it works on a temporary one whose three channels are copied back.
  auto color = Color::rgb(rgb[0], rgb[1], rgb[2]);
  const auto response = color_button(ui, color);
  rgb = {color.r, color.g, color.b};
  return response;
}

}  // namespace zov::gui
