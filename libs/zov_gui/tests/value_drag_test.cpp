#include <gmock/gmock.h>

#include "zov_gui/gui.h"
#include "zov_gui/harness.h"

namespace zov::gui {
namespace {

TEST(Law, MapsValueAndPositionBothWays) {
  const struct {
    Law law;
    double value;
    double position;
  } cases[] = {
      {Law::linear(0, 2), 1.5, 0.75},         {Law::linear(10, -10), 5, 0.25},
      {Law::logarithmic(20, 2000), 200, 0.5}, {Law::logarithmic(20, 20000), 20000, 1},
      {Law::fader(-60, 12), 0, 25.0 / 36},    {Law::fader(-60, 12), -12, 4.0 / 9},
      {Law::fader(-60, 12), 12, 1},           {Law::fader(-60, 12), -60, 0},
  };
  for (const auto& [law, value, position] : cases) {
    EXPECT_NEAR(law.position(value), position, 1e-9) << value;
    EXPECT_NEAR(law.value(position), value, 1e-9) << position;
  }
  // Outside the range a value lies at its nearer end, and a position beyond the ends gives the bound.
  EXPECT_EQ(Law::fader(-60, 12).position(-90), 0);
  EXPECT_EQ(Law::linear(0, 1).value(7), 1);
  EXPECT_EQ(Law::logarithmic(20, 2000).position(5), 0);
  EXPECT_EQ(Law::linear(3, 3).position(3), 0);
}

}  // namespace
}  // namespace zov::gui
