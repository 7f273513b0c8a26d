/*
 * Paints emblems and scenes into a test screen and judges them by their pixels. Each paint
 * callback reads the test's own variables by reference, so a test changes a variable, settles the
 * screen to have it painted again, and only then renders. Absolute colours are compared with a
 * tolerance, while "nothing was painted" is compared exactly.
 */
#include "ui/skin/emblems.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "zov_gui/harness.h"
#include "zov_gui/texture.h"
#include "zov_gui/ui.h"

namespace zov::player::ui {
namespace {

using config::Skin;
using gui::Color;

// The screen's callback holds this Board's address, so a Board must stay where it was made. The
// size stands before the screen because members are initialised in order and the screen takes it.
struct Board {
  std::function<void(const gui::Painter&)> paint;
  gui::Vec2 size{200, 120};
  gui::Harness screen{[this](gui::Ui& ui) { paint(ui.painter()); }, size};

  gui::Image at(double time) {
    screen.advance(time - screen.ctx().time());
    return screen.render();
  }
};

// Each channel may be off by less than 12: for a green of 70, 81 passes and 82 does not. The alpha
// bound turns down a faint pixel of the right hue.
bool near(Color seen, int r, int g, int b) {
  const auto [sr, sg, sb, sa] = seen.straight();
  return std::abs(sr - r) < 12 && std::abs(sg - g) < 12 && std::abs(sb - b) < 12 && sa > 200;
}

TEST(Emblems, TheParadeNotesChangeColourEverySecond) {
  double time = 0;
  Board board{[&](const gui::Painter& p) { draw_emblem(p, Skin::parade, {100, 60}, 40, 1, time); }};
  time = 0.2;
  board.screen.settle();
  // The left note's head, at (x - 0.55s, y + 0.6s).
  EXPECT_TRUE(near(board.screen.render().at(78, 84), 255, 70, 190));
  // The same pixel a whole second later: (100 - 0.55 * 40, 60 + 0.6 * 40) is (78, 84).
  time = 1.2;
  board.screen.settle();
  EXPECT_TRUE(near(board.screen.render().at(78, 84), 60, 215, 245));
}

TEST(Emblems, OpacityIsClampedAndThePumpkinFaceStaysLit) {
  float opacity = 0;
  Skin skin = Skin::valentine;
  Board board{[&](const gui::Painter& p) { draw_emblem(p, skin, {100, 60}, 40, opacity, 0); }};
  board.screen.settle();
  const Color ground = board.screen.render().at(100, 60);
  opacity = -1;
  board.screen.settle();
  EXPECT_EQ(board.screen.render().at(100, 60), ground);
  opacity = 7;
  board.screen.settle();
  EXPECT_TRUE(near(board.screen.render().at(100, 60), 255, 70, 130));

  skin = Skin::halloween;
  opacity = 0.05f;
  board.screen.settle();
  // An eye: the face's colour at 40% where the pumpkin itself is almost clear.
  // An eye shows the face's colour at 40% over the ground, where the pumpkin itself is almost clear.
  const Color eye = board.screen.render().at(86, 51);
  // At an opacity of 0.05 plain blending could add at most about 25 to red and green together, so
  // a rise above 60 must come from the face.
  EXPECT_GT(eye.r + eye.g, ground.r + ground.g + 60);
}

TEST(Scenes, NewYearColoursFollowTheSeed) {
  Skin skin = Skin::new_year;
  std::uint32_t seed = 0;
  Board board{[&](const gui::Painter& p) { draw_scene(p, skin, {100, 60}, 20, 1, 0, seed); }};
  const int colours[][3] = {{255, 200, 61}, {255, 95, 162}, {94, 212, 255}, {255, 200, 61}};
  // The loop counts in the captured seed itself; seed 3 comes round to the first of the three
  // colours.
  for (seed = 0; seed < 4; ++seed) {
    board.screen.settle();
    EXPECT_TRUE(near(board.screen.render().at(100, 60), colours[seed][0], colours[seed][1], colours[seed][2]))
        << seed;
  }
}

TEST(Scenes, PlainSkinsPaintNothing) {
  Skin skin = Skin::classic;
  Board board{[&](const gui::Painter& p) { draw_scene(p, skin, {100, 60}, 20, 1, 0, 1); }};
  board.screen.settle();
  const auto blank = board.screen.render().pixels;
  for (const Skin plain : {Skin::classic, Skin::modern, Skin::light, Skin::custom}) {
    skin = plain;
    board.screen.settle();
    EXPECT_EQ(board.screen.render().pixels, blank);
  }
  // A skin with a scene must differ from the blank picture, or the equalities above would prove
  // nothing.
  skin = Skin::songkran;
  board.screen.settle();
  EXPECT_NE(board.screen.render().pixels, blank);
}

TEST(Emblems, EverySkinPaintsOne) {
  float t = 0;
  Board board{.paint =
                  [&](const gui::Painter& p) {
                    // Six skins to a row: k = 7 stands at (150, 200). A thirteenth would fall at y
                    // = 340, below the board's 300.
                    for (int k = 0; k < 12; ++k) {
                      const gui::Vec2 at{50.0f + 100 * static_cast<float>(k % 6),
                                         60.0f + 140 * static_cast<float>(k / 6)};
                      draw_emblem(p, static_cast<Skin>(k), at, 30, 1, t);
                      for (std::uint32_t n = 0; n < 3; ++n) {
                        draw_scene(p, static_cast<Skin>(k),
                                   at + gui::Vec2{-30.0f + 30 * static_cast<float>(n), 60}, 8, 1, t, n);
                      }
                    }
                  },
              .size = {620, 300}};
  board.screen.settle();
  if (const char* folder = std::getenv("ZOV_SHOTS"))
    board.screen.save_png(std::string(folder) + "/emblems.png");
  const auto image = board.screen.render();
  for (int k = 0; k < 12; ++k) {
    const int x = 50 + 100 * (k % 6);
    const int y = 60 + 140 * (k / 6);
    // Counts what differs from the corner's ground in a 61 by 61 square; the scenes are centred 60
    // below the emblem, outside it.
    int painted = 0;
    for (int dy = -30; dy <= 30; ++dy)
      for (int dx = -30; dx <= 30; ++dx) painted += image.at(x + dx, y + dy) != image.at(0, 0);
    EXPECT_GT(painted, 250) << k;
  }
}

}  // namespace
}  // namespace zov::player::ui
