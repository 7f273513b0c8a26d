/*
 * Checks how a drum's peak becomes the brightness of its piece, and which piece a click on the
 * picture of the kit chooses.
 */
#include "full/rhythm/drum_kit_view.h"

#include <gtest/gtest.h>

#include "support/test_app.h"
#include "zov_gui/harness.h"

namespace zov::player {
namespace {

TEST(DrumKitView, LightsFromMinus48DecibelsToFullAt6) {
  const struct {
    float peak;
    float level;
  } cases[] = {{1, 48.0f / 54}, {0.00001f, 0}, {0.0000101f, 0}, {0, 0}, {std::nanf(""), 0}, {4, 1}};
  for (const auto& [peak, level] : cases) EXPECT_NEAR(ui::piece_level(peak), level, 1e-6) << peak;
}

TEST(DrumKitView, AClickChoosesThePiecesStripByItsPadsNote) {
  TestApp player;
  std::optional<std::size_t> chosen;
  constexpr gui::Vec2 corner{10, 10};
  gui::Harness screen([&](gui::Ui& root) {
    root.place(gui::Rect::sized(corner, {768, 512}), [&](gui::Ui& ui) {
      // Runs every frame, so only a real choice is stored; otherwise a later frame without a click
      // would wipe it.
      if (const auto piece = ui::drum_kit_view(ui, player, 768, true, 1)) chosen = piece;
    });
  });
  // At 768 points wide the picture's units are halved.
  const auto at = [&](float x, float y) { return corner + gui::Vec2{x / 2, y / 2}; };
  const struct {
    float x, y;
    std::optional<std::size_t> piece;
  } cases[] = {{555, 740, 1},   {180, 412, 2}, {30, 412, 2},
               {1222, 118, 13}, {840, 625, 0}, {1500, 1000, std::nullopt}};
  for (const auto& [x, y, piece] : cases) {
    // Cleared before each click, so that the last point, which hits no piece, cannot pass on an
    // earlier answer.
    chosen.reset();
    screen.click(at(x, y));
    EXPECT_EQ(chosen, piece) << x << "," << y;
  }
}

}  // namespace
}  // namespace zov::player
