/*
 * Paints the bottom bar's buttons, captions and badges, and leaves their meaning to the caller,
 * who gets a gui::Response and acts on its click. The icon buttons share one order: reserve the
 * rectangle with interact, paint the face with paint_bar_button according to the hover state, then
 * draw the icon over it, usually in the colour that call returned. Nothing is kept here between
 * frames, so active, off and enabled must be passed in at each call.
 */
#include "full/bar/bar_widgets.h"

#include <algorithm>

#include "ui/kit.h"
#include "ui/widgets/instrument_icons.h"

namespace zov::player::ui::bar {
namespace {

using gui::Vec2;

// The ink of a disabled button, also when it is active.
gui::Color icon_dim() {
  return palette().dim.faded(0.45f);
}

// One rectangle serves as both the painted face and the area that takes the pointer. A centre of
// (100, 39) gives x from 84 to 116 and y from 21 to 57.
gui::Rect button_rect(Vec2 center) {
  return gui::Rect::centered(center, button_size);
}

// A stop square while it records, otherwise a red film camera.
void paint_camera(const gui::Painter& painter, Vec2 c, bool active, gui::Color ink) {
  const float x = c.x;
  const float y = c.y;
  if (active) return painter.fill({{x - 7, y - 7}, {x + 7, y + 7}}, 2, ink);
  // The body ends at x + 5.5 and the lens starts at x + 6, so a half-point gap parts them. Both
  // stay red whatever `ink` is; only the stop square uses it.
  painter.fill({{x - 9.5f, y - 5.5f}, {x + 5.5f, y + 5.5f}}, 3, palette().danger);
  painter.polygon({{x + 6, y - 2}, {x + 11, y - 5.5f}, {x + 11, y + 5.5f}, {x + 6, y + 2}}, palette().danger);
}

}  // namespace

// Paints at once and returns only the ink, so it must run before the icon is drawn, or the fill
// would cover it. An active face gets its tint and green frame and returns early, without the dark
// outline and the light line along the top.
gui::Color paint_bar_button(const gui::Painter& painter, gui::Rect rect, bool hovered, bool active,
                            bool enabled) {
  const Palette& colors = palette();
  // A disabled button does not brighten under the pointer.
  const gui::Color raised = hovered && enabled ? mix_color(colors.raised, gui::white, 0.1f) : colors.raised;
  painter.fill(rect, 2, raised);
  if (active) {
    painter.fill(rect, 2, on_tint);
    painter.outline(rect, 2, {1.5f, on_green});
    return enabled ? on_text() : icon_dim();
  }
  painter.outline(rect, 2, {1, gui::Color::black_alpha(170)});
  painter.line(rect.min + Vec2{1, 1}, {rect.right() - 1, rect.top() + 1}, {1, gui::Color::white_alpha(28)});
  if (!enabled) return icon_dim();
  return hovered ? colors.text : colors.text.faded(0.82f);
}

gui::Response button(gui::Ui& ui, std::string_view key, Vec2 center, std::string_view face, bool active,
                     bool enabled) {
  const gui::Rect rect = button_rect(center);
  // A disabled button still senses hovering, so the caller can hang a tooltip on it, but it does
  // not ask for clicks.
  const gui::Response response =
      ui.interact(rect, ui.id(key), enabled ? gui::Sense::click : gui::Sense::hover);
  // A disabled button is never shown as active, even if the caller says so.
  const gui::Color ink = paint_bar_button(ui.painter(), rect, response.hovered(), active && enabled, enabled);
  ui.painter().text(center, gui::Anchor::center, face, 16, ink);
  return response;
}

gui::Response picture_button(gui::Ui& ui, std::string_view key, Vec2 center, std::string_view picture,
                             bool off, bool highlight) {
  const gui::Rect rect = button_rect(center);
  const gui::Response response = ui.interact(rect, ui.id(key), gui::Sense::click);
  const gui::Painter& painter = ui.painter();
  // The returned ink is dropped, since the picture brings its own colours and is only faded.
  paint_bar_button(painter, rect, response.hovered(), highlight, true);
  // Being off is tested first, so hovering does not brighten a picture that is off.
  const float opacity = off ? 0.35f : response.hovered() ? 1.0f : 0.9f;
  painter.image(load_instrument_icons(ui.ctx())[picture], gui::Rect::centered(center, {20, 20}),
                gui::white.faded(opacity));
  // Drawn last, to lie over the picture, from the lower left to the upper right, as y grows
  // downwards.
  if (off) painter.line(center + Vec2{-11, 11}, center + Vec2{11, -11}, {2.4f, palette().danger});
  return response;
}

void caption(gui::Ui& ui, Vec2 center, std::string_view text) {
  const gui::Painter& painter = ui.painter();
  // A button reaches 18 points below its centre, so the caption's middle lies 8 points under its
  // lower edge.
  const Vec2 at{center.x, center.y + caption_drop};
  const gui::Color ink = palette().text.faded(0.85f);
  // The text is drawn twice, 0.4 points apart, which thickens the strokes of this small size.
  painter.text(at + Vec2{0.4f, 0}, gui::Anchor::center, text, caption_size, ink);
  painter.text(at, gui::Anchor::center, text, caption_size, ink);
}

gui::Response record_button(gui::Ui& ui, std::string_view key, Vec2 center, bool active) {
  const gui::Rect rect = button_rect(center);
  const gui::Response response = ui.interact(rect, ui.id(key), gui::Sense::click);
  const gui::Color ink = paint_bar_button(ui.painter(), rect, response.hovered(), active, true);
  if (active) {
    ui.painter().fill(gui::Rect::centered(center, {14, 14}), 2, ink);
  } else {
    ui.painter().disc(center, 6, palette().danger);
  }
  return response;
}

gui::Response led_button(gui::Ui& ui, std::string_view key, Vec2 center, bool active) {
  const gui::Rect rect = button_rect(center);
  const gui::Response response = ui.interact(rect, ui.id(key), gui::Sense::click);
  const gui::Color ink = paint_bar_button(ui.painter(), rect, response.hovered(), active, true);
  ui.painter().outline(gui::Rect::centered(center, {21, 12}), 2, {2, ink});
  // The dots stand 4 points apart and reach 7.3 points from the centre, inside the frame's 10.5.
  for (const float dx : {-6.0f, -2.0f, 2.0f, 6.0f}) ui.painter().disc(center + Vec2{dx, 0}, 1.3f, ink);
  return response;
}

std::string badge_text(int count) {
  return count < 100 ? std::to_string(count) : "99+";
}

void count_badge(const gui::Painter& painter, Vec2 center, int count) {
  const gui::TextLayout text = painter.layout(badge_text(count), 9.5f);
  // The minimum keeps a narrow number in a 14 by 14 badge: a text 5 points wide would give 12 and
  // gets 14, while one 12 points wide gives 19.
  const gui::Rect rect = gui::Rect::centered(center, {std::max(text.width() + 7, 14.0f), 14});
  painter.fill(rect, palette().accent);
  painter.text(center, gui::Anchor::center, text, palette().ink);
}

namespace {

// A standard button whose face `paint` draws in code, in the colour that the button gives.
template <class Paint>
gui::Response drawn_button(gui::Ui& ui, std::string_view key, Vec2 center, bool active, Paint paint) {
  const gui::Rect rect = button_rect(center);
  const gui::Response response = ui.interact(rect, ui.id(key), gui::Sense::click);
  // The face is painted while the arguments are evaluated, before the body of `paint` runs, so the
  // icon ends up on top.
  paint(ui.painter(), paint_bar_button(ui.painter(), rect, response.hovered(), active, true));
  return response;
}

}  // namespace

gui::Response camera_button(gui::Ui& ui, std::string_view key, Vec2 center, bool active) {
  return drawn_button(ui, key, center, active, [&](const gui::Painter& painter, gui::Color ink) {
    paint_camera(painter, center, active, ink);
  });
}

gui::Response calendar_button(gui::Ui& ui, std::string_view key, Vec2 center, bool active) {
  return drawn_button(ui, key, center, active, [&](const gui::Painter& painter, gui::Color ink) {
    const float x = center.x, y = center.y;
    // The page's top edge is at y - 6.5, and the two binding ticks below cross it, from y - 9.5 to
    // y - 4.5. The last of the four dots starts a second row.
    painter.outline(gui::Rect{{x - 9, y - 6.5f}, {x + 9, y + 9.5f}}, 3, {2, ink});
    painter.hline(x - 9, x + 9, y - 1.5f, {2, ink});
    for (const float tick : {x - 4.5f, x + 4.5f}) painter.vline(tick, y - 9.5f, y - 4.5f, {2, ink});
    for (const Vec2 dot : {Vec2{x - 5, y + 3}, Vec2{x, y + 3}, Vec2{x + 5, y + 3}, Vec2{x - 5, y + 7.5f}})
      painter.disc(dot, 1.4f, ink);
  });
}

gui::Response gamepad_button(gui::Ui& ui, std::string_view key, Vec2 center, bool active) {
  const gui::Rect rect = button_rect(center);
  const gui::Response response = ui.interact(rect, ui.id(key), gui::Sense::click);
  const gui::Color ink = paint_bar_button(ui.painter(), rect, response.hovered(), active, true);
  const gui::Painter& painter = ui.painter();
  // A body of 20 by 12 points, with the cross centred 5 points left of the middle and two discs on
  // the right, set at slightly different heights.
  painter.outline(gui::Rect{center - Vec2{10, 6}, center + Vec2{10, 6}}, 5, {2, ink});
  painter.hline(center.x - 7, center.x - 3, center.y, {2, ink});
  painter.vline(center.x - 5, center.y - 2, center.y + 2, {2, ink});
  painter.disc(center + Vec2{3, 0.7f}, 1.6f, ink);
  painter.disc(center + Vec2{6.5f, -0.7f}, 1.6f, ink);
  return response;
}

gui::Response four_squares_button(gui::Ui& ui, std::string_view key, Vec2 center, bool active) {
  const gui::Rect rect = button_rect(center);
  const gui::Response response = ui.interact(rect, ui.id(key), gui::Sense::click);
  const gui::Color ink = paint_bar_button(ui.painter(), rect, response.hovered(), active, true);
  // Each square is 5.5 wide and centred 4 points off the middle, so it spans 1.25 to 6.75 on its
  // side and leaves a gap of 2.5 between neighbours.
  for (const float dx : {-4.0f, 4.0f}) {
    for (const float dy : {-4.0f, 4.0f}) {
      ui.painter().fill(gui::Rect::centered(center + Vec2{dx, dy}, {5.5f, 5.5f}), 1, ink);
    }
  }
  return response;
}

}  // namespace zov::player::ui::bar

namespace zov::player::ui {

// Only `hover` goes through tr; `label` is drawn as given, so the caller translates it. The zero
// minimum width lets the button follow its text, while its height is at least 26.
gui::Response pill_button(gui::Ui& ui, std::string_view label, std::string_view hover) {
  const gui::Button look = {.font = 14,
                            .color = palette().text,
                            .fill = palette().raised,
                            .stroke = gui::Stroke{1.5f, palette().line},
                            .radius = 3,
                            .min_size = {0, 26},
                            .tooltip = tr(hover)};
  return gui::button(ui, label, look);
}

}  // namespace zov::player::ui
