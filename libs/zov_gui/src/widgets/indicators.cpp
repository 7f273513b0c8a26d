// Widgets that only show something: the progress bar, the spinner and the picture.
#include <numbers>

#include "zov_base/numeric.h"
#include "zov_gui/widgets.h"

namespace zov::gui {
namespace {

constexpr float bare_bar_height = 8;
constexpr float captioned_bar_height = 20;
constexpr float caption_size = 12;
constexpr float spinner_size = 18;
constexpr double spinner_turns_per_second = 1.1;
constexpr double spinner_frame_time = 1.0 / 30;

}  // namespace

// A width or height of zero or less means automatic: all the available width, and a height that
// depends on whether there is a caption.
Response progress_bar(Ui& ui, float fraction, const Progress& progress) {
  const Style& style = ui.style();
  const float usual_height = progress.text.empty() ? bare_bar_height : captioned_bar_height;
  const Response response = ui.allocate({progress.width > 0 ? progress.width : ui.available_width(),
                                         progress.height > 0 ? progress.height : usual_height});
  const Rect bar = response.rect;
  const Painter& painter = ui.painter();
  const Color fill = progress.fill.value_or(progress.text.empty() ? style.accent : style.selection_fill);
  painter.fill(bar, style.idle.radius, style.idle.fill);
  // Paints the whole bar through a clip, so the rounded left end keeps its shape at small
  // fractions. At 0.25 a bar of 200 shows its first 50 points.
  painter.clipped(bar.with_width(bar.width() * bounded(fraction, 0, 1))).fill(bar, style.idle.radius, fill);
  if (!progress.text.empty()) {
    painter.text(bar.center(), Anchor::center, progress.text, caption_size, style.text, elided(bar.width()));
  }
  return response;
}

Response spinner(Ui& ui, float size, std::optional<Color> color) {
  const Response response = ui.allocate(Vec2::splat(size > 0 ? size : spinner_size));
  // Returns before the repaint request, so a spinner out of sight does not keep the window
  // redrawing.
  if (!ui.is_visible(response.rect)) return response;
  constexpr float turn = 2 * std::numbers::pi_v<float>;
  const Stroke stroke{std::max(response.rect.width() / 9, 1.5f), color.value_or(ui.style().accent)};
  // At size 18 the stroke is 2 and the radius 7, which keeps the ring inside its square.
  const float radius = response.rect.width() / 2 - stroke.width;
  // Whole turns are dropped while still in double, since a float would lose the fine steps of the
  // angle as time grows.
  const float angle = turn * static_cast<float>(std::fmod(ui.time() * spinner_turns_per_second, 1));
  ui.painter().ring(response.rect.center(), radius, {stroke.width, stroke.color.faded(0.2f)});
  ui.painter().arc(response.rect.center(), radius, angle, angle + 0.3f * turn, stroke);
  // Without this the arc would stand still until something else caused a repaint.
  ui.ctx().request_repaint(spinner_frame_time);
  return response;
}

Response image(Ui& ui, const Texture& texture, Vec2 size, Sense sense) {
  const Response response = ui.allocate(size, sense);
  ui.painter().image(texture, response.rect);
  return response;
}

}  // namespace zov::gui
