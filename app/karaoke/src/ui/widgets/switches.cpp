/*
 * Draws an on/off switch and flips the caller's bool when it is clicked. The flip comes first,
 * then the animation is asked for its position toward the new state, and last the switch is
 * painted from that position. The labelled form lets its label flip the same bool and merges both
 * responses, so the caller can treat the pair as one control.
 */
#include "ui/widgets/switches.h"

#include "ui/style/style.h"
#include "ui/style/surfaces.h"
#include "zov_gui/widgets.h"

namespace zov::player::ui {
namespace {

constexpr gui::Vec2 switch_size{46, 26};
constexpr float track_radius = switch_size.y / 2;
constexpr float knob_radius = 10;
constexpr float slide_seconds = 0.14f;

// `slide` runs from 0, off, to 1, on.
void paint_switch(const gui::Painter& painter, gui::Rect rect, float slide, bool hovered) {
  const Palette& colors = palette();
  if (slide > 0.5f) paint_glow(painter, rect, track_radius);

  const gui::Color edge = hovered ? mix(colors.line, colors.text, 0.35f) : colors.line;
  painter.box(rect, track_radius, mix(colors.ink, on_green, 0.9f * slide),
              {hovered ? 1.5f : 1.0f, mix(edge, on_green, slide)});

  const gui::Vec2 knob = rect.shrink(track_radius).at({slide, 0.5f});
  painter.disc(knob + gui::Vec2{0, 1}, knob_radius, gui::Color::black_alpha(70));
  painter.disc(knob, knob_radius, mix(mix(colors.dim, colors.text, 0.55f), gui::white, slide));
}

gui::Response flip_on_click(gui::Response response, bool& on) {
  if (response.clicked()) {
    on = !on;
    response.mark_changed();
    response.ctx().request_repaint();
  }
  return response.cursor(gui::Cursor::pointing_hand);
}

}  // namespace

gui::Response toggle_switch(gui::Ui& ui, bool& on) {
  const gui::Response response = flip_on_click(ui.allocate(switch_size, gui::Sense::click), on);
  const float slide = ui.ctx().animate_bool(response.id, on, slide_seconds);
  paint_switch(ui.painter(), response.rect, slide, response.hovered());
  return response;
}

gui::Response labelled_switch(gui::Ui& ui, std::string_view label, bool& on) {
  // Empty until the row's callback has run, because the switch's response first exists in there.
  std::optional<gui::Response> both;
  ui.row([&](gui::Ui& row) {
    both = toggle_switch(row, on);
    *both |= flip_on_click(gui::label(row, label, {.color = palette().text, .sense = gui::Sense::click}), on);
  });
  return *both;
}

}  // namespace zov::player::ui
