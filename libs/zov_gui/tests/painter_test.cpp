/*
 * Tests painting from recorded shapes to finished pixels. A Canvas holds a painter that records
 * into a draw list, and the tests turn that list into a picture or into a total of ink. Shapes are
 * checked by area or by single pixels on both sides of an edge. A list can be read several times,
 * and it goes on growing until it is cleared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "canvas.h"

namespace zov::gui {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr Color red = Color::rgb(255, 0, 0);
constexpr Color blue = Color::rgb(0, 0, 255);
constexpr Rect square{{20, 20}, {80, 80}};

TEST(Color, ConvertsBetweenItsForms) {
  // Premultiplying rounds to the nearest step: 46 * 92 / 255 = 16.6 becomes 17, and 115 * 92 / 255
  // = 41.5 (just under) becomes 41.
  EXPECT_EQ(Color::rgba(46, 213, 115, 92), Color::premultiplied(17, 77, 41, 92));
  EXPECT_EQ(red.faded(0.5f).with_alpha(255), red);
  EXPECT_EQ(white.faded(nan), transparent);
  for (const auto color :
       {red, blue, white, Color::hex(0x2ED573), Color::hex(0xFF7EB6), Color::hex(0x1E1F22)}) {
    EXPECT_EQ(to_color(to_hsv(color)), color);
  }
}

TEST(Painter, ShapesCoverTheirTrueAreaAtAnyScale) {
  struct Case {
    const char* name;
    float area;
    std::function<void(const Painter&)> paint;
  };
  // Areas follow from the 60 by 60 square. A corner radius of 99 is held to half the side, 30,
  // hence the 900. A middle stroke of 4 reaches 2 to either side, giving 64 and 56. The slanted
  // line is 50 long, from steps of 30 and 40. The polyline repeats a point, which must add
  // nothing, and its corner must be filled for 120 * 4 to hold. Blur spreads the shadow's ink but
  // keeps its total.
  const Case cases[] = {
      {"rounded", 3600 - (4 - pi) * 400, [](auto& p) { p.fill(square, 20, white); }},
      {"one corner", 3600 - (1 - pi / 4) * 900,
       [](auto& p) {
         p.fill(square, {0, 99, 0, 0}, white);
       }},
      {"inside", 3600 - 52 * 52,
       [](auto& p) {
         p.outline(square, 0, {4, white});
       }},
      {"middle", 64 * 64 - 56 * 56,
       [](auto& p) {
         p.outline(square, 0, {4, white}, StrokeSide::middle);
       }},
      {"outside", 68 * 68 - 3600,
       [](auto& p) {
         p.outline(square, 0, {4, white}, StrokeSide::outside);
       }},
      {"disc", pi * 400,
       [](auto& p) {
         p.disc({50.3f, 50}, 20, white);
       }},
      {"ellipse", pi * 400,
       [](auto& p) {
         p.ellipse({50, 50}, {40, 10}, white);
       }},
      {"ring", 2 * pi * 30 * 3,
       [](auto& p) {
         p.ring({50, 50}, 30, {3, white});
       }},
      {"arc", pi * 30 * 3,
       [](auto& p) {
         p.arc({50, 50}, 30, 0, -pi, {3, white});
       }},
      {"slanted", 50 * 2,
       [](auto& p) {
         p.line({10, 10}, {40, 50}, {2, white});
       }},
      {"hairline", 80 * 0.25f,
       [](auto& p) {
         p.hline(10, 90, 50, {0.25f, white});
       }},
      {"polyline", 120 * 4,
       [](auto& p) {
         p.polyline({{20, 20}, {80, 20}, {80, 20}, {80, 80}}, {4, white});
       }},
      {"clockwise", 1800,
       [](auto& p) {
         p.polygon({{20, 20}, {80, 20}, {50, 80}}, white);
       }},
      {"anticlockwise", 1800,
       [](auto& p) {
         p.polygon({{50, 80}, {80, 20}, {20, 20}}, white);
       }},
      {"shadow", 3600 - (4 - pi) * 100, [](auto& p) { p.shadow(square, 10, {.blur = 12, .color = white}); }},
      {"faded", 3600 * 0.4f, [](auto& p) { p.faded(0.4f).fill(square, white); }},
  };
  Canvas canvas;
  for (const float scale : {1.0f, 2.0f}) {
    for (const auto& test : cases) {
      canvas.list.clear();
      canvas.pixels_per_point = scale;
      test.paint(canvas.painter);
      // Ink is counted in pixels, so at scale 2 it is four times the area in points and is divided
      // by scale squared. The tolerance is 2% of each area.
      EXPECT_NEAR(canvas.ink() / (scale * scale), test.area, test.area * 0.02f)
          << test.name << " at " << scale;
    }
  }
}

TEST(Painter, AnOutlineOffTheGridIsOneCrispPixel) {
  Canvas canvas;
  // The edge at 20.3 has to snap to pixel 20: column 19 stays empty, 20 is all outline and 21 all
  // fill. Row 50 is far from the rounded corners.
  canvas.painter.box(square.translate({0.3f, 0.3f}), 6, blue, {1, red});
  const auto picture = canvas.picture();
  EXPECT_EQ(picture.at(19, 50), transparent);
  EXPECT_EQ(picture.at(20, 50), red);
  EXPECT_EQ(picture.at(21, 50), blue);
}

TEST(Painter, TwoClipsMeetWithoutGapOrOverlap) {
  Canvas canvas{.size = {100, 10}, .pixels_per_point = 1.3f};
  const auto all = Rect::everything();
  // At 1.3 pixels per point these edges fall at 52, 52.26, just under 52.5, and 58.5. Both clips
  // must round a shared edge the same way. The fill is translucent, so an overlap would show as
  // well as a gap.
  for (const float split : {40.0f, 40.2f, 40.3846f, 45.0f}) {
    canvas.list.clear();
    canvas.painter.clipped(all.with_right(split)).fill(all, Color::white_alpha(100));
    canvas.painter.clipped(all.with_left(split)).fill(all, Color::white_alpha(100));
    EXPECT_EQ(canvas.picture().pixels, Image::filled(130, 13, Color::white_alpha(100)).pixels) << split;
  }
}

TEST(Painter, AReservedPlaceLiesUnderWhatFollowedAndMovesWithIt) {
  Canvas canvas;
  const auto background = canvas.painter.reserve();
  canvas.painter.fill(square.shrink(10), red);
  // Filled after the red square yet drawn beneath it, because the place was reserved first. The
  // later move by 15 puts blue at 35 to 95 and red at 45 to 85, so column 25 is empty again.
  background.fill(square, blue);
  canvas.list.translate({15, 0});
  const auto picture = canvas.picture();
  EXPECT_EQ(picture.at(25, 50), transparent);
  EXPECT_EQ(picture.at(40, 50), blue);
  EXPECT_EQ(picture.at(80, 50), red);
}

TEST(Painter, PaintsPartOfAPictureTintedAndSeesItReplaced) {
  Canvas canvas;
  Texture texture({2, 1, {red, white}}, Filter::nearest);
  // The right half of the two-pixel picture is white, so the blue tint comes out as pure blue.
  canvas.painter.image(texture, square, full_uv.with_left(0.5f), blue);
  canvas.painter.fill(square.with_width(5), white);
  EXPECT_EQ(canvas.picture().at(30, 50), blue);
  EXPECT_EQ(canvas.picture().at(22, 50), white);
  // Nothing is painted again after this. The recorded list refers to the texture, so the next
  // picture shows the new pixels, even though their size has changed.
  texture.set(Image::filled(4, 4, black));
  EXPECT_EQ(canvas.picture().at(30, 50), black);
}

TEST(Painter, AFrameTessellatedIntoTheOneBeforeHoldsNothingOfIt) {
  Canvas busy;
  for (int i = 0; i < 40; ++i)
    busy.painter.clipped(Rect::sized({i * 2.0f, 0}, {30, 100})).disc({50, 50}, 20, red);
  Canvas quiet;
  quiet.painter.fill(square, 4, blue);
  DrawData reused;
  // The busy list comes first so that the reused data holds many clips and triangles when the
  // quiet one is written over it. Any leftover would show as an extra batch, different indices or
  // stray pixels.
  tessellate(std::array<const DrawList*, 1>{&busy.list}, busy.fonts, busy.size, 1, reused);
  tessellate(std::array<const DrawList*, 1>{&quiet.list}, quiet.fonts, quiet.size, 1, reused);
  const DrawData fresh = quiet.triangles();
  ASSERT_EQ(reused.batches.size(), fresh.batches.size());
  EXPECT_EQ(reused.batches[0].mesh.indices, fresh.batches[0].mesh.indices);
  EXPECT_EQ(rasterise(reused, transparent).pixels, rasterise(fresh, transparent).pixels);
}

TEST(Painter, NonsensePaintsNothing) {
  Canvas canvas;
  const auto& painter = canvas.painter;
  for (const Rect rect : {Rect{{nan, 0}, {50, 50}}, Rect{{50, 50}, {10, 10}}, Rect::nothing()}) {
    painter.box(rect, 4, white, {1, white});
    painter.shadow(rect, 4, {.blur = 8, .color = white});
    painter.vertical_gradient(rect, white, red);
    painter.image(Texture(Image::filled(1, 1, white)), rect);
    // The square itself is valid here. A clip that is NaN, inside out or empty must hide
    // everything, not count as no clip.
    painter.clipped(rect).fill(square, white);
  }
  painter.disc({50, 50}, nan, white);
  painter.arc({50, 50}, 20, nan, 1, {1, white});
  painter.polygon({{0, 0}, {nan, 0}, {50, 50}}, white);
  painter.text({nan, 0}, Anchor::center, "x", 14, white);
  // Indices 1 and 2 point past the single vertex, so the mesh has to be dropped as a whole.
  painter.mesh({.vertices = {{{0, 0}, white}}, .indices = {0, 1, 2}});
  // The list is never cleared in this test, so one check covers every call above.
  EXPECT_EQ(canvas.ink(), 0);
}

}  // namespace
}  // namespace zov::gui
