/*
 * Compares the tools' style with the toolkit's dark one: idle, hovered and pressed controls must
 * have fixed values, while the parts left alone must equal whatever the dark style holds.
 */
#include "zov_toolshell/style.h"

#include <gtest/gtest.h>

namespace zov::toolshell {
namespace {

TEST(ToolStyle, SetsItsOwnControlsAndKeepsTheDarkLookOfTheRest) {
  const gui::Style dark = gui::Style::dark();
  const gui::Style tool = tool_style();
  for (const gui::Look* look : {&tool.idle, &tool.hovered, &tool.pressed}) {
    EXPECT_EQ(look->radius, 8);
    EXPECT_EQ(look->text, gui::Color::rgb(236, 238, 241));
  }
  EXPECT_EQ(tool.idle.fill, gui::Color::rgb(58, 60, 65));
  // The outer parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(tool.hovered.border, (gui::Stroke{1, gui::Color::rgb(61, 149, 255)}));
  EXPECT_EQ(tool.text, gui::Color::rgb(236, 238, 241));
  // An open drop-down, the chips and the windows' edges are the toolkit's own.
  EXPECT_EQ(tool.open, dark.open);
  EXPECT_EQ(tool.chip, dark.chip);
  EXPECT_EQ(tool.chip_on, dark.chip_on);
  EXPECT_EQ(tool.window_border, dark.window_border);
  EXPECT_EQ(tool.window_radius, dark.window_radius);
}

}  // namespace
}  // namespace zov::toolshell
