#include <cmath>

#include <gtest/gtest.h>

#include "full/stripdetail/detail_rows.h"
#include "zov_gui/harness.h"

namespace zov::player::ui::stripdetail {
namespace {

struct Rows {
  float gain = -6;
  float pan = 0.25f;
  float song_pan = -0.5f;
  gui::Harness screen{
      [this](gui::Ui& ui) { ui.grid([&](gui::Ui& grid) { strip_sound_rows(grid, gain, pan, song_pan); }); },
      {700, 200}};

  void type_into(std::string_view shown, std::string_view text) {
    screen.settle();
    screen.click(shown);
    screen.type(text);
    screen.press(gui::Key::enter);
    screen.settle();
  }
};

// A typed level is held to -60..12 dB; what is not a finite number changes nothing.
TEST(SoundRows, TypedLevelsAreClampedOrIgnored) {
  struct Case {
    std::string_view typed;
    float gain;
  };
  for (const auto& [typed, gain] : {Case{"1e9", 12}, Case{"-nan", -6}, Case{"inf", -6}, Case{"", -6},
                                    Case{"12,5", -6}, Case{"-70", -60}, Case{"-3.5 dB", -3.5f}}) {
    Rows rows;
    rows.type_into("-6.0 dB", typed);
    EXPECT_EQ(rows.gain, gain) << typed;
    EXPECT_EQ(rows.pan, 0.25f) << typed;
  }
}

// The pan shows the song's pan and the offset together, and keeps the offset of what is moved to.
TEST(SoundRows, ThePanShowsTheSongsPanWithTheOffset) {
  Rows rows;
  rows.screen.settle();
  EXPECT_TRUE(rows.screen.shows("L16"));
  rows.type_into("L16", "R32");
  EXPECT_FLOAT_EQ(rows.pan, 1);
  Rows wide;
  wide.type_into("L16", "1e9");
  EXPECT_FLOAT_EQ(wide.pan, 1);
  Rows kept;
  kept.type_into("L16", "nan");
  EXPECT_FLOAT_EQ(kept.pan, 0.25f);
  kept.screen.click("กลับไปตามเพลง");
  EXPECT_EQ(kept.pan, 0);
  kept.screen.click("กลับเป็น 0 dB");
  EXPECT_EQ(kept.gain, 0);

  // A stored offset that is not a number shows the song's own pan and is left alone.
  Rows odd;
  odd.pan = NAN;
  odd.screen.settle();
  EXPECT_TRUE(odd.screen.shows("L32"));
  EXPECT_TRUE(std::isnan(odd.pan));
}

}  // namespace
}  // namespace zov::player::ui::stripdetail
