/*
 * Checks the shared controls by pointing at them in a harness and reading the bound value, the
 * painted pixels or the kept offset, then checks two scales by plain calls. Positions are taken
 * from the laid out widget where possible, found by its tooltip or label, so the frames must have
 * settled before a rectangle is asked for.
 */
#include <gtest/gtest.h>

#include "rhythm/song_beat.h"
#include "synth/levels.h"
#include "ui/kit.h"
#include "ui/root/window_ids.h"
#include "zov_gui/harness.h"

namespace zov::player::ui {
namespace {

TEST(SliderRow, JumpsToAPressInStepsAndLeavesAnUntouchedValueAlone) {
  float value = 7.3f;  // out of range
  gui::Harness screen([&](gui::Ui& ui) {
    slider_row(ui, value, 0, 2, {.step = 0.5, .width = 216, .show_value = false}).tooltip("gain");
  });
  screen.settle();
  // Drawing alone must not pull the value into the range; only a press writes it.
  EXPECT_EQ(value, 7.3f);

  // 0.63 of 216 is 136; less 7 for the handle, over 202 points of travel, that is 0.64 of the
  // range, or 1.28, and the nearest step of 0.5 is 1.5.
  screen.click(screen.rect_of("gain").at({0.63f, 0.5f}));
  EXPECT_EQ(value, 1.5f);
}

// The handle is 14 points wide and stops with its edge on the track's end, so the value runs over the track
// less 7 points at each end.
TEST(SliderRow, RunsOverTheTrackLessHalfTheHandleAtEachEnd) {
  double value = 50;
  gui::Harness screen([&](gui::Ui& ui) {
    slider_row(ui, value, 0, 100, {.width = 200, .show_value = false}).tooltip("level");
  });
  screen.settle();
  const gui::Rect track = screen.rect_of("level");
  // The travel is 200 - 14 = 186 points, so a tenth of it lies at 7 + 18.6 and the top at 193.
  for (const auto& [x, wanted] : {std::pair{7.0f, 0.0}, {7 + 0.1f * 186, 10.0}, {193.0f, 100.0}}) {
    screen.click(gui::Vec2{track.left() + x, track.center().y});
    EXPECT_NEAR(value, wanted, 0.05) << x;
  }
}

TEST(LabelledSwitch, IsFlippedByItsLabelAndByItsTrack) {
  bool on = false;
  int changes = 0;
  gui::Harness screen([&](gui::Ui& ui) { changes += labelled_switch(ui, "Echo", on).changed(); });
  screen.click("Echo");
  EXPECT_TRUE(on);
  // The track stands to the left of the label, so 30 points left of the label's edge lands on it.
  screen.click(screen.rect_of("Echo").left_center() - gui::Vec2{30, 0});
  EXPECT_FALSE(on);
  EXPECT_EQ(changes, 2);
}

TEST(DbMeter, LightsTheCellsUpToTheLevel) {
  constexpr int cell_width = 10;
  // A peak of 1 lights 32 of the 36 cells, leaving four for levels above it; NaN lights none.
  for (const auto& [peak, lit] : {std::pair{0.0f, 0}, {NAN, 0}, {1.0f, 32}, {2.0f, 36}}) {
    const float level = peak;
    gui::Harness screen([&](gui::Ui& ui) { draw_db_meter(ui, 16 + 36 * cell_width, "L", level); }, {400, 20});
    screen.settle();
    const gui::Image image = screen.render();
    int bright = 0;
    for (int cell = 0; cell < 36; ++cell) {
      const gui::Color pixel = image.at(21 + cell * cell_width, 9);
      // Red or green alone is enough to count a cell as lit, whatever colour its part of the scale
      // has.
      bright += std::max(pixel.r, pixel.g) > 150;
    }
    EXPECT_EQ(bright, lit) << peak;
  }
}

TEST(PopupHandle, AddsUpItsDragsUntilADoubleClick) {
  gui::Harness screen([&](gui::Ui& ui) {
    drag_popup_offset(ui.allocate({400, 400}, gui::Sense::click_and_drag), "panel");
  });
  const auto offset = [&] { return kept::popup_offset.with("panel").get(screen.ctx()); };
  screen.drag({10, 10}, {50, 30});
  screen.drag({100, 100}, {90, 140});
  // The drags are (40, 20) and (-10, 40), which add up to (30, 60).
  EXPECT_EQ(offset(), (gui::Vec2{30, 60}));
  screen.double_click({200, 200});
  EXPECT_EQ(offset(), gui::Vec2{});
}

TEST(Scales, HoldAtTheirEnds) {
  EXPECT_EQ(volume_db(unity_volume), 0);
  EXPECT_NEAR(volume_db(1), 3.88, 0.01);
  EXPECT_EQ(volume_db(0.001f), silence_db);

  // A quarter beat before the start is -1 + 0.75: the last beat of the bar before, counted from 0,
  // three quarters through.
  const auto before_the_start = BeatPosition::at(-0.25);
  EXPECT_EQ(before_the_start.in_bar, 3);
  EXPECT_EQ(before_the_start.fraction, 0.75f);
}

}  // namespace
}  // namespace zov::player::ui
