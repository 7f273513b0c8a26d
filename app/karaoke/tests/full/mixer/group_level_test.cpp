/*
 * Runs the group level row alone in a small harness, where the row edits the gain by reference and
 * its result is added to a count of changes.
 */
#include <gtest/gtest.h>

#include "full/mixer/group_level_row.h"
#include "zov_gui/harness.h"

namespace zov::player::ui::stripdetail {
namespace {

TEST(GroupLevelRow, ShowsTheLevelWithItsSignAndGoesBackToZero) {
  float gain = -60;
  int changes = 0;
  gui::Harness screen([&](gui::Ui& ui) { changes += group_level_row(ui, gain); }, {600, 100});
  screen.settle();
  EXPECT_TRUE(screen.shows("\u2212\u221E"));
  screen.click("กลับเป็น 0 dB");
  EXPECT_EQ(gain, 0);
  EXPECT_TRUE(screen.shows("+0.0 dB"));
  // At 0 dB the button does nothing.
  screen.click("กลับเป็น 0 dB");
  // Still 1: the reset from -60 counted, the second click at 0 did not.
  EXPECT_EQ(changes, 1);
  gain = -6.5f;
  screen.settle();
  EXPECT_TRUE(screen.shows("-6.5 dB"));
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace zov::player::ui::stripdetail
