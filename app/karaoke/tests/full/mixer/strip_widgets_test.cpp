#include "full/mixer/strip_widgets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "zov_gui/harness.h"

namespace zov::player::ui::mixer {
namespace {

// The knob's face steps from its light top to its darker foot in fourteen flat bands, each the colour at its
// middle; read at four pixels to the point, so that a smooth ramp would show within a band.
TEST(FaderKnob, ItsFaceIsFourteenFlatBands) {
  constexpr float scale = 4;
  const gui::Rect rect = gui::Rect::sized({20, 20}, {40, 200});
  for (const bool hot : {false, true}) {
    SCOPED_TRACE(hot);
    gui::Harness screen([&](gui::Ui& ui) { paint_fader(ui.painter(), rect, {.position = 0.5f, .hot = hot}); },
                        {100, 260});
    screen.next_input().window.pixels_per_point = scale;
    screen.settle();
    const gui::Image image = screen.render();
    ASSERT_EQ(image.width, static_cast<int>(100 * scale));

    const gui::Color top = gui::Color::hex(hot ? 0xFFF3D2 : 0xE4F6FF);
    const gui::Color foot = gui::Color::hex(hot ? 0xE8A82C : 0x2F9AEE);
    const float knob_y = rect.bottom() - 0.5f * rect.height();
    const float face_top = knob_y - 18 + 1.5f;
    const float band = 33.0f / 14;
    // Right of the grip lines, inside the outline.
    const int x = static_cast<int>((rect.left() + 12 + 7.3f) * scale);
    for (int n = 0; n < 14; ++n) {
      if (n == 6 || n == 7) continue;  // under the centre mark
      const float t = (2.0f * n + 1) / 28;
      const auto lerp = [t](std::uint8_t a, std::uint8_t b) { return std::lround(a + (b - a) * t); };
      for (const float within : {0.2f, 0.5f, 0.8f}) {
        const int y = static_cast<int>((face_top + (n + within) * band) * scale);
        const auto [r, g, b, a] = image.at(x, y).straight();
        EXPECT_NEAR(r, lerp(top.r, foot.r), 1) << "band " << n << " at " << within;
        EXPECT_NEAR(g, lerp(top.g, foot.g), 1) << "band " << n << " at " << within;
        EXPECT_NEAR(b, lerp(top.b, foot.b), 1) << "band " << n << " at " << within;
      }
    }
  }
}

}  // namespace
}  // namespace zov::player::ui::mixer
