/*
 * Paints the LED sign anew in each frame from the settings and the clock, with no state of its
 * own. `draw` asks strip_on whether and where there is a strip, then text_left for the text's
 * place at this moment. It then asks for the next repaint, which keeps the motion going.
 */
#include "ui/ledsign/led_sign.h"

#include <algorithm>
#include <cmath>

#include "zov_base/unicode.h"
#include "zov_gui/context.h"
#include "zov_gui/painter.h"

namespace zov::player::ui::ledsign {
namespace {

constexpr double repaint_delay = 0.033;  // seconds: smooth enough for a scroll
constexpr float standing_margin = 40;    // a standing text wider than the strip less this scrolls

enum Mode : std::uint8_t { scroll = 0, stand = 1, blink = 2 };

}  // namespace

gui::Color text_colour(std::size_t index) {
  return index < led_colours.size() ? led_colours[index].colour : led_colours[0].colour;
}

float strip_height(const config::LedConfig& led, float stage_height) {
  // A stage 1080 high at 10 percent gives 108; at 1 percent the 10.8 is raised to 28.
  return std::clamp(stage_height * led.height_pct / 100, 28.0f, 220.0f);
}

float scroll_speed(float speed) {
  // Step 1 gives 78 points per second and step 10 gives 420; values outside 1 to 10 are clamped
  // first.
  return std::clamp(speed, 1.0f, 10.0f) * 38 + 40;
}

float text_left(const config::LedConfig& led, gui::Rect strip, float text_width, double time) {
  // Only a standing text that fits is centred. A wider one scrolls, and so does a blinking text.
  if (led.mode == stand && text_width <= strip.width() - standing_margin) {
    return strip.center().x - text_width / 2;
  }
  // One cycle carries the text from just beyond the right edge until its end has left on the left:
  // a strip of 1000 and a text of 500 make 1500 points.
  const double cycle = strip.width() + text_width;
  const double offset = std::fmod(time * scroll_speed(led.speed), cycle);
  return strip.right() - static_cast<float>(offset);
}

std::optional<gui::Rect> strip_on(const config::LedConfig& led, gui::Rect stage, int screen) {
  const bool for_screen = screen == 0 ? led.screen1 : led.screen2;
  if (!led.on || !for_screen || trim(led.text).empty()) return std::nullopt;
  const float h = strip_height(led, stage.height());
  return led.bottom ? stage.with_top(stage.bottom() - h) : stage.with_height(h);
}

void draw(const config::LedConfig& led, gui::Context& ctx, const gui::Painter& stage_painter, gui::Rect stage,
          int screen) {
  const auto shown = strip_on(led, stage, screen);
  if (!shown) return;
  const gui::Rect strip = *shown;
  const float h = strip.height();
  const std::string_view text = trim(led.text);
  // On a layer of its own, above all that the stage paints, whatever its order.
  const gui::Painter painter = ctx.painter({gui::Order::background, gui::Id("led-sign").with(screen)})
                                   .with_clip(stage_painter.clip())
                                   .clipped(strip);
  const double time = ctx.time();
  const gui::Color colour = text_colour(led.color);

  painter.fill(strip, gui::Color::black_alpha(238));
  // Dark in the second half of each second. Only the text goes; the strip, grid and edge stay.
  const bool hidden = led.mode == blink && time - std::floor(time) >= 0.5;
  if (!hidden) {
    const gui::TextLayout line = painter.layout(text, 0.6f * h);
    const float left = text_left(led, strip, line.width(), time);
    painter.text({left, strip.center().y - line.height() / 2}, line, colour);
  }

  // The grid goes over the text to break it into dots. A strip 108 high has a line every 7.2
  // points, about 2.4 thick; the lower bounds keep the grid visible on low strips.
  const float pitch = std::max(h / 15, 2.5f);
  const gui::Stroke grid{std::max(0.34f * pitch, 0.8f), gui::Color::black_alpha(185)};
  for (float x = strip.left(); x < strip.right(); x += pitch)
    painter.vline(x, strip.top(), strip.bottom(), grid);
  for (float y = strip.top(); y < strip.bottom(); y += pitch)
    painter.hline(strip.left(), strip.right(), y, grid);

  // The coloured line runs along the side that faces the stage.
  const float edge = led.bottom ? strip.top() + 1 : strip.bottom() - 1;
  painter.hline(strip.left(), strip.right(), edge, {2, colour.with_alpha(179)});
  ctx.request_repaint(repaint_delay);
}

}  // namespace zov::player::ui::ledsign
