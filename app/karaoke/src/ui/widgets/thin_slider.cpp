/*
 * Shows a value as a vertical fader and reports a new one when the pointer changes it. Each call
 * reserves the area, lets the drag work on a local copy of the value, paints the result and then
 * decides what to return. The caller's value is not written here: the caller has to store what
 * comes back, or the next frame shows the old value again.
 */
#include "ui/widgets/thin_slider.h"

#include <algorithm>

#include "ui/style/style.h"
#include "zov_gui/value_drag.h"

namespace zov::player::ui {
namespace {

constexpr float end_margin = 6;  // from each end to the ends of the range
constexpr float snap = 0.4f;
constexpr gui::Color active_bar = gui::Color::premultiplied(39, 181, 98, 217);

void paint(const gui::Ui& ui, const gui::Response& response, float value, const ThinSlider& slider) {
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  const gui::Rect rect = response.rect;
  const gui::Vec2 center = rect.center();
  const float travel = rect.height() - 2 * end_margin;

  const gui::Rect track{{center.x - 3, rect.top()}, {center.x + 3, rect.bottom()}};
  painter.fill(track, 2, colors.ink);
  painter.outline(track, 2, {1, colors.line});
  painter.line({rect.left() + 3, center.y}, {rect.right() - 3, center.y}, {1, colors.dim.faded(0.7f)});

  const float shown = std::clamp(value, -slider.range, slider.range);
  // Screen y grows downward, so a greater value is taken off the bottom edge. At the default
  // height 120 and range 12 the travel is 108: 0 lands 60 above the bottom, in the middle, and 12
  // lands 6 below the top.
  const float y = rect.bottom() - end_margin - (shown + slider.range) / (2 * slider.range) * travel;
  // The bar hangs from the zero line, above it for a boost and below it for a cut, so either end
  // may be the upper one.
  const gui::Rect bar{{track.left() + 1, std::min(y, center.y)}, {track.right() - 1, std::max(y, center.y)}};
  painter.fill(bar, 1, slider.active ? active_bar : colors.dim.faded(0.5f));

  const bool hot = response.hovered() || response.held();
  const gui::Color handle_fill =
      hot ? (colors.light ? gui::Color::rgb(5, 107, 47) : gui::Color::rgb(210, 255, 228)) : colors.text;
  const gui::Rect handle{{rect.left() + 3, y - 5.5f}, {rect.right() - 3, y + 5.5f}};
  painter.fill(handle, 2, handle_fill);
  painter.outline(handle, 2, {1, colors.line});
}

}  // namespace

std::optional<float> thin_slider(gui::Ui& ui, float value, const ThinSlider& slider) {
  const gui::Response area = ui.allocate({slider.width, slider.height}, gui::Sense::hover);
  double edited = std::clamp(value, -slider.range, slider.range);
  const gui::Response response = gui::value_drag(ui, area.rect, area.id.with(1), edited,
                                                 {.law = gui::Law::linear(-slider.range, slider.range),
                                                  .axis = gui::DragAxis::vertical,
                                                  .inset = gui::Margin(0, 0, end_margin, end_margin),
                                                  .takes_keys = false});
  // During a drag the edited copy is painted, so that the handle follows the pointer in this same
  // frame.
  paint(ui, response, response.changed() ? static_cast<float>(edited) : value, slider);
  // Back to 0 at once, even from 0, so that the caller hears of it.
  if (response.double_clicked()) return 0.0f;
  if (!response.changed()) return std::nullopt;
  const auto picked = static_cast<float>(edited);
  // 0.39 comes back as 0, while 0.4 itself is kept.
  return std::abs(picked) < snap ? 0.0f : picked;
}

}  // namespace zov::player::ui
