/*
 * Checks lanczos_resized on pictures made from a function of x and y, shrunk from 64 x 32 to 48 x
 * 24.
 */
#include "full/rhythm/kit_picture.h"

#include <gtest/gtest.h>

namespace zov::player::ui {
namespace {

// Calls colour_at for each pixel and writes its four bytes at (y * width + x) * 4, row by row.
media::Picture picture_of(int width, int height, auto colour_at) {
  media::Picture picture{.width = width, .height = height, .rgba = Bytes(std::size_t(width * height * 4))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::array<std::uint8_t, 4> colour = colour_at(x, y);
      std::copy(colour.begin(), colour.end(), picture.rgba.begin() + (y * width + x) * 4);
    }
  }
  return picture;
}

TEST(KitPicture, TheResizeKeepsFlatColoursAndEdgesWhereTheyWere) {
  const auto flat = lanczos_resized(picture_of(64, 32,
                                               [](int, int) {
                                                 return std::array<std::uint8_t, 4>{10, 200, 30, 255};
                                               }),
                                    48, 24);
  ASSERT_EQ(flat.width, 48);
  ASSERT_EQ(flat.height, 24);
  // Exact equality over the whole picture: the filter's weights must add up to one, also at the
  // borders where part of its reach falls outside.
  for (std::size_t i = 0; i < flat.rgba.size(); i += 4) {
    ASSERT_EQ(flat.rgba[i], 10) << i;
    ASSERT_EQ(flat.rgba[i + 1], 200) << i;
    ASSERT_EQ(flat.rgba[i + 3], 255) << i;
  }
  const auto halves = lanczos_resized(picture_of(64, 32,
                                                 [](int x, int) {
                                                   // The edge at 32 of 64 belongs at 24 of 48. A
                                                   // Lanczos filter can ripple beside an edge, so the
                                                   // pixels read, 20 and 28, keep clear of it.
                                                   const std::uint8_t v = x < 32 ? 0 : 255;
                                                   return std::array<std::uint8_t, 4>{v, v, v, 255};
                                                 }),
                                      48, 24);
  const auto at = [&](int x, int y) { return halves.rgba[std::size_t((y * 48 + x) * 4)]; };
  EXPECT_EQ(at(0, 0), 0);
  EXPECT_EQ(at(20, 12), 0);
  EXPECT_EQ(at(28, 12), 255);
  EXPECT_EQ(at(47, 23), 255);
  // An empty source gives an empty result, not a blank picture of 10 x 10.
  EXPECT_TRUE(lanczos_resized({}, 10, 10).rgba.empty());
}

}  // namespace
}  // namespace zov::player::ui
