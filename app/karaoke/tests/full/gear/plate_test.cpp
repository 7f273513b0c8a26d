/*
 * Works the knobs and switches of a drawn plate, and the drum tuning knobs, with a simulated
 * pointer and checks the numbers that come out. OnePlate holds the values, and its screen builds
 * the controls anew in each frame with pointers to them, so a test can set a value, let the screen
 * settle and then drag. It also adds up the changes and clicks that the plate reports. Value
 * texts, positions and picture frames are checked without a screen.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "full/gear/drum_tune.h"
#include "full/gear/gear_pictures.h"
#include "full/gear/knobs.h"
#include "zov_gui/harness.h"

namespace zov::player::ui {
namespace {

using Kind = knobs::PlateControl::Kind;

struct OnePlate {
  float gain = 5;
  float level = 0;
  int clicks = 0;
  int changes = 0;
  // The screen is declared last, so the values its lambda reaches through this are initialised
  // before the harness is built.
  gui::Harness screen{[this](gui::Ui& ui) {
    const std::array controls{
        knobs::PlateControl{Kind::knob, false, "GAIN", &gain, "", "gain help", 0, 10, 5},
        knobs::PlateControl{Kind::toggle, true, "BRIGHT", nullptr, "", "bright help"},
        knobs::PlateControl{Kind::knob, false, "LEVEL", &level, " dB", "level help", -12, 12, 0},
    };
    const auto result = knobs::plate(ui, *gear::gear_pictures(ui.ctx()), "plate", 330, controls);
    changes += result.changed;
    // The plate reports a click by the control's place in the array; 1 is BRIGHT.
    clicks += result.clicked == 1u;
  }};

  gui::Vec2 knob(std::string_view caption) { return screen.rect_of(caption).center(); }
};

TEST(Plate, AKnobTurnsHalfItsRangeIn80PointsAndAboutAnEighthOfThatWithShift) {
  OnePlate plate;
  plate.gain = 0;
  plate.screen.settle();
  const gui::Vec2 at = plate.knob("gain help");
  plate.screen.drag(at, at - gui::Vec2{0, 80});
  EXPECT_NEAR(plate.gain, 5, 0.05);

  plate.gain = 0;
  plate.screen.settle();
  plate.screen.next_input().modifiers = gui::shift;
  plate.screen.drag(at, at - gui::Vec2{0, 80});
  // With shift the whole range takes 700 points, so the same drag gives about 1.14 where it gave 5
  // before.
  EXPECT_NEAR(plate.gain, 80.0 / 700 * 10, 0.05);
}

TEST(Plate, AValueOutsideItsRangeIsDrawnAtTheEndAndKeptUntilTurned) {
  for (const float stored : {25.0f, -3.0f, NAN, INFINITY}) {
    OnePlate plate;
    plate.gain = stored;
    plate.screen.settle();
    plate.screen.hover(plate.knob("gain help"));
    EXPECT_EQ(plate.changes, 0);
    // NaN never equals itself, so it needs its own test for having been kept.
    EXPECT_TRUE(std::isnan(stored) ? std::isnan(plate.gain) : plate.gain == stored) << stored;
    plate.screen.double_click(plate.knob("gain help"));
    EXPECT_EQ(plate.gain, 5) << stored;
  }
}

TEST(Plate, ASwitchReportsItsClickAndChangesNothing) {
  OnePlate plate;
  plate.screen.click("bright help");
  EXPECT_EQ(plate.clicks, 1);
  EXPECT_EQ(plate.changes, 0);
  EXPECT_TRUE(plate.screen.shows("ON"));
}

TEST(Plate, ValueTextsShowOneDecimalUpToARangeOf20) {
  struct Case {
    float value, min, max;
    std::string_view unit, text;
  };
  // Ranges of 10 and 0 show a decimal, those of 24 and more do not. A NaN reads as the lower end,
  // while the 2 outside its empty range is shown as it is.
  for (const auto& [value, min, max, unit, text] : {
           Case{5, 0, 10, "", "5.0"},
           Case{40.4f, 0, 100, " %", "40 %"},
           Case{3.4f, -12, 12, " dB", "3 dB"},
           Case{NAN, -600, 600, " ct", "-600 ct"},
           Case{2, 3, 3, "", "2.0"},
       }) {
    float shown = value;
    const knobs::PlateControl control{Kind::knob, false, "X", &shown, unit, "", min, max, 0};
    EXPECT_EQ(knobs::plate_value_text(control), text) << text;
  }
  EXPECT_EQ(knobs::plate_position(7, 3, 3), 0);  // a range of nothing divides by no zero
  EXPECT_EQ(knobs::plate_position(3, 3, 3), 0);
}

TEST(Plate, KnobFramesTurnFromLowerLeftOverTheTopToLowerRight) {
  // A turn has 64 frames of 5.625 degrees, and the knob travels 48 of them from frame 24. The end
  // would be 24 + 48 = 72, which wraps to 8.
  EXPECT_EQ(knobs::knob_frame(0), 24);     // 135 degrees
  EXPECT_EQ(knobs::knob_frame(0.5f), 48);  // straight up
  EXPECT_EQ(knobs::knob_frame(1), 8);      // 45 degrees, past a whole turn
  EXPECT_EQ(knobs::knob_frame(2.0f / 3), 56);
  EXPECT_EQ(knobs::knob_frame(5.0f / 6), 0);  // straight right
}

TEST(DrumTune, TuneSpansItsRangeIn160PointsAndDecayResetsToTheDrumsOwnRing) {
  float tune = 0, decay = 300, punch = 0;
  int changes = 0;
  gui::Harness screen(
      [&](gui::Ui& ui) { changes += stripdetail::drum_tune_knob(ui, "kick", 330, tune, decay, punch); });
  screen.settle();
  // The help text contains the present value, so the knob is looked up while tune is 0 and the
  // place is kept for both drags.
  const gui::Vec2 knob = screen.rect_of("TUNE: 0 ct").center();
  screen.drag(knob, knob - gui::Vec2{0, 80});
  EXPECT_NEAR(tune, 600, 1);

  tune = 0;
  screen.settle();
  screen.next_input().modifiers = gui::shift;
  screen.drag(knob, knob - gui::Vec2{0, 80});
  // 80 / 700 of the 1200 cents is about 137.
  EXPECT_NEAR(tune, 137, 2);

  screen.double_click("DECAY: 300 ms");
  EXPECT_EQ(decay, 1500);
  EXPECT_GT(changes, 0);
}

// A knob turns under the pointer alone: after a click the arrow and Page keys are left to the window.
TEST(DrumTune, AClickedKnobLeavesTheKeysAlone) {
  float tune = 0, decay = 300, punch = 0;
  gui::Harness screen([&](gui::Ui& ui) { stripdetail::drum_tune_knob(ui, "kick", 330, tune, decay, punch); });
  screen.settle();
  screen.click("TUNE: 0 ct");
  for (const gui::Key key : {gui::Key::up, gui::Key::page_up, gui::Key::right}) screen.press(key);
  EXPECT_EQ(tune, 0);
  EXPECT_FALSE(screen.ctx().is_adjusting());
}

}  // namespace
}  // namespace zov::player::ui
