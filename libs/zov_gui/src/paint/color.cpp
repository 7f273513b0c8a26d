/*
 * Converts colours between RGB and HSV, with the hue as a fraction of a full turn.
 */
#include "zov_gui/color.h"

#include <algorithm>
#include <cmath>

namespace zov::gui {

Color to_color(Hsv hsv) {
  const auto channel = [&](float sixths_ahead) {
    // Any hue wraps into one turn, so -0.25 acts as 0.75. At hue 0, red's place is 5 and loses
    // nothing, while green's is 3 and loses the full saturation.
    const float place = std::fmod(sixths_ahead + (hsv.h - std::floor(hsv.h)) * 6, 6.0f);
    const float loss = std::clamp(std::min(place, 4 - place), 0.0f, 1.0f);
    return Color::rounded(255 * hsv.v * (1 - hsv.s * loss));
  };
  return Color::rgb(channel(5), channel(3), channel(1));
}

Hsv to_hsv(Color color) {
  const auto [r, g, b, a] = color.straight();
  const float high = std::max({r, g, b});
  const float range = high - std::min({r, g, b});
  // Greys have no hue, and dividing by the range would fail.
  if (range == 0) return {.v = high / 255};
  const float sixths = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
  return {.h = (sixths < 0 ? sixths + 6 : sixths) / 6, .s = range / high, .v = high / 255};
}

}  // namespace zov::gui
