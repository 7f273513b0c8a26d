/*
 * Checks the pictures of the gear and the tile that shows one beside a channel's title. The tile
 * is drawn on a test screen and judged by its texts, its place and the colour of a rendered pixel.
 * The picture files are decoded directly, once with a damaged file among them and once to measure
 * where the knobs in the sheets point.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "full/gear/gear_pictures.h"
#include "full/gear/instrument_tile.h"
#include "zov_gui/harness.h"

namespace zov::player::ui {
namespace {

TEST(InstrumentTile, ShowsTitleAndNoteBesideThePictureAndOnlyTheTitleWithoutANote) {
  std::string_view note = "Acoustic Grand Piano";
  std::string_view icon = "keys";
  gui::Harness screen([&](gui::Ui& ui) { style::icon_button(ui, icon, "ช่อง 1", note); });
  screen.settle();
  EXPECT_EQ(screen.texts(), (std::vector<std::string>{"ช่อง 1", "Acoustic Grand Piano"}));
  const gui::Rect tile = screen.rect_of("เครื่องดนตรีของช่องนี้");
  EXPECT_EQ(tile.size(), (gui::Vec2{72, 72}));
  EXPECT_GT(screen.rect_of("ช่อง 1").left(), tile.right());
  const gui::Color with_picture = screen.render().at(int(tile.center().x), int(tile.center().y));

  // The screen's lambda holds both views by reference, so the next frame draws the tile with these
  // new values.
  note = "";
  icon = "no such picture";
  screen.settle();
  EXPECT_EQ(screen.texts(), std::vector<std::string>{"ช่อง 1"});
  const gui::Color backdrop = screen.render().at(int(tile.center().x), int(tile.center().y));
  // The same pixel is compared with and without a known picture, which shows that one was really
  // drawn there.
  EXPECT_NE(with_picture, backdrop);
  screen.click(tile.center());  // not a button: nothing to do, and nothing breaks
}

TEST(GearPictures, APictureThatDoesNotDecodeIsLeftOut) {
  const auto files = gear::built_in_gear_files();
  ASSERT_FALSE(files.empty());
  std::vector<std::pair<std::string_view, ByteSpan>> damaged(files.begin(), files.end());
  const ByteSpan whole = damaged[0].second;
  // Only the view is shortened to a third; the built-in bytes stay whole for other tests.
  damaged[0].second = whole.first(whole.size() / 3);
  const gear::GearPictures pictures = gear::decode_gear_pictures(damaged);
  EXPECT_EQ(pictures.size(), files.size() - 1);
  EXPECT_FALSE(pictures.contains(damaged[0].first));
}

// Frame n of a knob sheet points n x 5.625 degrees clockwise from the right: the pointer is the brightest
// thing on a ring around the centre of its cell.
TEST(GearPictures, KnobSheetsPointWhereTheirFrameSays) {
  const gear::GearPictures pictures = gear::decode_gear_pictures(gear::built_in_gear_files());
  for (const std::string_view sheet : {"knobs", "amp_knobs"}) {
    ASSERT_TRUE(pictures.contains(sheet)) << sheet;
    const gui::Image& image = pictures.at(sheet).texture.image();
    const float cell = float(image.width) / 8;
    for (const int frame : {0, 16, 24, 40, 56}) {
      // Frames fill the sheet in rows of eight: frame 56 is column 0 of row 7, so its centre lies
      // at 0.5 and 7.5 cells.
      const gui::Vec2 center{(float(frame % 8) + 0.5f) * cell, (float(frame / 8) + 0.5f) * cell};
      int brightest = -1;
      int best = -1;
      // The ring is sampled at as many angles as there are frames, so the brightest step can be
      // compared with the frame number itself. Image rows count downwards, which makes growing
      // angles run clockwise.
      for (int step = 0; step < 64; ++step) {
        const float angle = float(step) * 5.625f * 3.14159265f / 180;
        const int x = int(center.x + std::cos(angle) * 0.22f * cell);
        const int y = int(center.y + std::sin(angle) * 0.22f * cell);
        const gui::Color pixel = image.at(x, y);
        const int light = pixel.r + pixel.g + pixel.b;
        if (light > best) best = light, brightest = step;
      }
      EXPECT_NEAR(brightest, frame, 1) << sheet << " frame " << frame;
    }
  }
}

}  // namespace
}  // namespace zov::player::ui
