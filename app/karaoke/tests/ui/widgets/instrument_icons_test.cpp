/*
 * Loads the instrument pictures inside a harness frame and checks the set against the packaged
 * list of names: one texture for each name, with visible content, and nothing for an unknown name.
 */
#include <gtest/gtest.h>

#include "assets/instrument_pictures.h"
#include "ui/widgets/instrument_icons.h"
#include "zov_gui/harness.h"

namespace zov::player::ui {
namespace {

TEST(InstrumentIcons, DecodesEveryPictureAtSixtyFourPixelsAndKeepsTheSet) {
  const InstrumentIcons* first = nullptr;
  const InstrumentIcons* again = nullptr;
  gui::Harness screen([&](gui::Ui& ui) {
    // Two loads in one frame must give the same address, so the pictures are not decoded again.
    first = &load_instrument_icons(ui.ctx());
    again = &load_instrument_icons(ui.ctx());
    instrument_icon(ui, "p_khaen", 16);
    instrument_icon(ui, "g001", 16);
  });
  screen.settle();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  ASSERT_EQ(first->by_name.size(), instrument_picture_count);
  for (const auto name : instrument_picture_names) {
    const auto& texture = (*first)[name];
    ASSERT_TRUE(texture) << name;
    EXPECT_EQ(texture.size(), (gui::Vec2{64, 64})) << name;
    // A drawing, not an empty square.
    const auto& pixels = texture.image().pixels;
    // More than 200 of the 4096 pixels must be nearly opaque.
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](gui::Color c) { return c.a > 200; }), 200)
        << name;
  }
  // An unknown name gives an empty texture, and drawing it above must do no harm.
  EXPECT_FALSE((*first)["g001"]);
  EXPECT_FALSE(instrument_picture("g001"));
}

}  // namespace
}  // namespace zov::player::ui
