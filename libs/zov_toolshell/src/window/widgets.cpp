/*
 * Draws the small building blocks of a tool's window: captions with icons, hint labels, framed
 * boxes and rows of switches. The functions keep no state of their own; a click on a switch is
 * written straight into the option it was given. switch_row passes its options one by one to
 * toggle_switch, which leaves the track to paint_track.
 */
#include "zov_toolshell/widgets.h"

#include <fmt/core.h>

namespace zov::toolshell {
namespace {

constexpr gui::Vec2 track_size{44, 24};

void paint_track(const gui::Painter& painter, gui::Rect track, bool on) {
  constexpr float knob_radius = 9;
  // Half the height rounds the ends fully: a track 24 high gets radius 12, which leaves a rim of 3
  // around the knob.
  const float radius = track.height() / 2;
  painter.box(track, radius, on ? color::green : color::control, {1, on ? color::green : color::outline});
  // The knob's centre keeps one track radius from its end: on a track 44 wide, 12 from the left
  // when off and 32 when on.
  const float knob_x = on ? track.right() - radius : track.left() + radius;
  painter.disc({knob_x, track.center().y}, knob_radius, on ? gui::white : color::muted);
}

}  // namespace

std::string with_icon(std::string_view icon, std::string_view caption) {
  return fmt::format("{}  {}", icon, caption);
}

gui::Response muted_label(gui::Ui& ui, std::string_view text) {
  return gui::label(ui, text, hint_font, color::muted);
}

void card(gui::Ui& ui, std::string_view title, gui::Body body) {
  const gui::Frame frame{
      .padding = 18, .fill = color::card, .stroke = thin_outline, .radius = 14, .fill_width = true};
  ui.frame(frame, [&](gui::Ui& inside) {
    gui::label(inside, title, gui::bold(16), color::text);
    inside.space(6);
    body(inside);
  });
}

void well(gui::Ui& ui, gui::Body body) {
  ui.frame({.padding = 10, .fill = color::well, .stroke = thin_outline, .radius = 10, .fill_width = true},
           body);
}

// Track and label are one widget, so that a wrapping row never parts them.
void toggle_switch(gui::Ui& row, const Switch& option) {
  const gui::TextLayout label = row.painter().layout(option.label, 13.5f);
  // With a spacing of 8 and a label 60 wide this asks for 44 + 8 + 60 = 112, so a click on the
  // words flips the switch too.
  const gui::Vec2 size{track_size.x + row.style().item_spacing.x + label.width(), track_size.y};
  const gui::Response response = row.allocate(size, gui::Sense::click).tooltip(option.tooltip);
  // Flipped before the painting below, so the track shows the new state in this same frame.
  if (response.clicked()) {
    option.on = !option.on;
    row.ctx().request_repaint();
  }
  paint_track(row.painter(), response.rect.with_width(track_size.x), option.on);
  row.painter().text(response.rect.right_center(), gui::Anchor::right_center, label, color::text);
}

void switch_row(gui::Ui& ui, std::initializer_list<Switch> options) {
  ui.row({.wrap = true, .spacing = 24}, [&](gui::Ui& row) {
    for (const Switch& option : options) toggle_switch(row, option);
  });
}

}  // namespace zov::toolshell
