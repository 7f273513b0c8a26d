#include "core/surface.h"

namespace zov::gui {

void Surface::begin_frame(WindowInput raw, double time) {
  const std::vector<ButtonChange> changes = tracker.begin_frame(std::move(raw), time);
  Input& input = tracker.input;
  had_news_ =
      !changes.empty() || !input.events.empty() || !input.dropped_files.empty() || input.wheel != Vec2{};
  layers.begin_frame();
  interaction.begin_frame();
  tooltip_texts.clear();
  marks.clear();
  window_room.reset();

  for (const ButtonChange& change : changes) {
    if (change.pressed) {
      press(change);
    } else {
      interaction.release(change, input.pointer.press_origin);
    }
  }
  const auto& pos = input.pointer.pos;
  interaction.follow(input.pointer, pos ? layers.at(*pos) : root_layer, tracker.has_strayed());
  if (!menus.empty() && input.consume(Key::escape)) menus.close_innermost();
}

void Surface::press(const ButtonChange& change) {
  const Layer layer = layers.at(change.pos);
  // A secondary press goes through, so that it can open another menu at once.
  if (menus.dismiss_for_press(layer) && change.button == PointerButton::primary)
    return tracker.forget_press();
  const Hit hit = interaction.hit_at(layer, change.pos);
  layers.raise_by_click(layer);
  interaction.press(hit, change.button);
  focus.on_press(hit);
}

std::optional<double> Surface::end_frame(double time) {
  focus.end_frame(tracker.input);
  menus.end_frame();
  sizes.end_frame();
  grid_columns.end_frame();
  output.layers = layers.draw_lists();
  const auto tooltip_delay = tooltip.end_frame(time, tracker.input.pointer.last_move_time);
  // A click may have changed what was drawn before it was seen, so one more frame follows every one; and what
  // came after a click is taken by the next frame, at once.
  if (had_news_ || layers.has_changed() || focus.has_news() || tracker.has_waiting()) return 0;
  return tooltip_delay;
}

}  // namespace zov::gui
