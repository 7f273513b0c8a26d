// The stock fader and knob: the value-drag core with a face of their own.
#include <numbers>

#include "widgets/face.h"
#include "zov_gui/value_drag.h"

namespace zov::gui {
namespace {

constexpr Vec2 cap_size{22, 12};
constexpr float groove_width = 4;
// A knob's turn runs clockwise from the lower left to the lower right, leaving a gap at the bottom.
constexpr float turn_start = 0.75f * std::numbers::pi_v<float>;
constexpr float turn_span = 1.5f * std::numbers::pi_v<float>;

void paint_fader(const Ui& ui, const Response& response, float position) {
  const Style& style = ui.style();
  const Painter& painter = ui.painter();
  const Rect rect = response.rect;
  const float top = rect.top() + cap_size.y / 2;
  const float bottom = rect.bottom() - cap_size.y / 2;
  const float y = std::lerp(bottom, top, position);
  const Rect groove =
      Rect::centered({rect.center().x, (top + bottom) / 2}, {groove_width, bottom - top + groove_width});
  // Square corners throughout: they cost a rectangle each, and a mixer shows dozens of faders.
  painter.fill(groove, groove_color(style));
  painter.fill(groove.with_top(y), style.accent);
  const bool hot = response.hovered() || response.held() || response.has_focus();
  const Rect cap = Rect::centered({rect.center().x, y}, cap_size);
  painter.box(cap, 0, hot ? mix(style.idle.fill, style.accent, 0.35f) : style.idle.fill,
              {1, hot ? style.accent : style.idle.border.color});
  painter.hline(cap.left() + 4, cap.right() - 4, y, {1.5f, style.text});
}

void paint_knob(const Ui& ui, const Response& response, float position) {
  const Style& style = ui.style();
  const Painter& painter = ui.painter();
  const Vec2 center = response.rect.center();
  const float radius = std::min(response.rect.width(), response.rect.height()) / 2 - 3;
  const float at = turn_start + turn_span * position;
  // The lit part and the rest meet, rather than lie one over the other: a mixer shows dozens of knobs.
  if (position < 1) painter.arc(center, radius, at, turn_start + turn_span, {3, groove_color(style)});
  if (position > 0) painter.arc(center, radius, turn_start, at, {3, style.accent});
  const bool hot = response.hovered() || response.held() || response.has_focus();
  const float face = radius - 5;
  // No outline: a mixer shows dozens, and the lit face tells which one is under the hand.
  painter.disc(center, face, hot ? mix(style.idle.fill, style.accent, 0.3f) : style.idle.fill);
  painter.line(center + Vec2::angled(at) * (face * 0.35f), center + Vec2::angled(at) * (face - 1),
               {2, style.text});
}

Response run(Ui& ui, Vec2 size, double& value, const ValueDrag& drag, PaintValue paint, Cursor cursor) {
  const Id id = ui.next_id();
  const Rect rect = ui.take(size);
  const bool was_typing = is_typing_value(ui, id);
  const Response response = value_drag(ui, rect, id, value, drag).cursor(cursor);
  if (!was_typing) paint(ui, response, static_cast<float>(drag.law.position(value)));
  return response;
}

}  // namespace

Response fader(Ui& ui, double& value, ValueDrag drag, const Fader& fader) {
  drag.axis = DragAxis::vertical;
  drag.inset.top = drag.inset.bottom = cap_size.y / 2;
  return run(ui, fader.size, value, drag, fader.paint ? fader.paint : PaintValue(paint_fader),
             Cursor::resize_vertical);
}

Response knob(Ui& ui, double& value, ValueDrag drag, const Knob& knob) {
  drag.axis = DragAxis::rotary;
  return run(ui, Vec2::splat(knob.diameter), value, drag, knob.paint ? knob.paint : PaintValue(paint_knob),
             Cursor::resize_vertical);
}

}  // namespace zov::gui
