/*
 * Wraps the stock slider with its own rail painter and number box. `slider_row` fills in the
 * options and hands over `paint_track`, which the slider uses to draw the groove and then the
 * handle on top. The number box's style is edited inside a scope, so it stays with this row.
 */
#include "ui/widgets/slider_row.h"

#include "ui/style/style.h"

namespace zov::player::ui {
namespace {

using gui::Rect;
using gui::Vec2;

constexpr float least_track_width = 80;
constexpr Vec2 handle_size{14, 20};

void paint_groove(const gui::Painter& painter, Rect track, float handle_x) {
  const Palette& colors = palette();
  const Rect groove = track.place({track.width() - 4, 7}, gui::Anchor::center);
  painter.box(groove, 1, colors.ink, {1, colors.line});

  // The fill ends at the handle's centre, so the handle hides the seam.
  const Rect filled = groove.shrink(1).with_right(handle_x);
  painter.fill(filled, colors.accent);
  painter.fill(filled.with_height(1), mix(colors.accent, gui::white, 0.35f));
}

void paint_handle(const gui::Painter& painter, Vec2 center, bool hot) {
  const Palette& colors = palette();
  const Rect handle = Rect::centered(center, handle_size);
  if (hot) painter.fill(handle.expand(3), 2, colors.accent.faded(0.25f));
  painter.fill(handle.translate({0, 1.5f}), 2, gui::Color::black_alpha(90));
  painter.box(handle, 2, mix(colors.raised, colors.accent, hot ? 0.3f : 0.0f),
              hot ? gui::Stroke{2, colors.accent} : gui::Stroke{1.5f, colors.text});
  painter.hline(center.x - 4, center.x + 4, center.y, {2, colors.accent});
}

void paint_track(const gui::Ui& ui, const gui::Response& track, float handle_x) {
  track.cursor(gui::Cursor::pointing_hand);
  paint_groove(ui.painter(), track.rect, handle_x);
  // Held counts as well as hovered, so the handle stays lit when a drag leaves the track.
  paint_handle(ui.painter(), {handle_x, track.rect.center().y}, track.hovered() || track.held());
}

void style_number_box(gui::Style& style) {
  const Palette& colors = palette();
  style.idle = {.fill = colors.ink, .border = {1, colors.line}, .text = colors.text, .radius = 2};
  // Both start as copies of idle; only hovered then gets the accent border, so a pressed box looks
  // idle.
  style.pressed = style.hovered = style.idle;
  style.hovered.border.color = colors.accent;
  style.control_width = 62;
}

}  // namespace

gui::Response slider_row(gui::Ui& ui, double& value, double from, double to, const gui::Number& number) {
  gui::Number options = number;
  // A positive width from the caller wins over the style's, but neither goes under the minimum: 50
  // becomes 80.
  options.width = std::max(number.width > 0 ? number.width : ui.style().slider_width, least_track_width);
  options.paint_rail = paint_track;
  options.knob_inset = handle_size.x / 2;  // the handle reaches the track's ends and no further
  // Applies only when the caller gave no speed, so an explicit one is kept.
  if (number.whole && number.speed == 0) options.speed = 1;

  // Starts empty because the response exists only once the closure has run; the dereference below
  // relies on `scope` calling it before returning.
  std::optional<gui::Response> response;
  ui.scope([&](gui::Ui& styled) {
    style_number_box(styled.edit_style());
    response = gui::slider(styled, value, from, to, options);
  });
  return *response;
}

}  // namespace zov::player::ui
