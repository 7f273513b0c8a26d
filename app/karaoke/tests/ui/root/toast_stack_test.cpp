#include <gtest/gtest.h>

#include "app/toasts.h"
#include "full/bar/bar_widgets.h"
#include "support/test_screen.h"

namespace zov::player {
namespace {

// In the smallest window four long toasts do not fit above the bar: the oldest give way, and none lies on it.
TEST(ToastStack, KeepsToTheRoomAboveTheBar) {
  constexpr gui::Vec2 size{900, 560};
  TestScreen player({}, size);
  auto& screen = player.screen();
  const std::string long_text(
      "The quick brown fox jumps over the lazy dog, and then it does so again, and again, for a long while "
      "until the line has wrapped a few times over. ");
  for (const auto* name : {"first", "second", "third", "fourth"})
    notify(player->toasts, fmt::format("{}{}{}{}", name, long_text, long_text, long_text));
  screen.settle();

  EXPECT_TRUE(screen.shows("fourth"));
  EXPECT_FALSE(screen.shows("first"));
  for (const auto* name : {"second", "third", "fourth"}) {
    if (const auto shown = screen.find(name)) {
      EXPECT_LE(shown->bottom(), size.y - 74) << name;
    }
  }
}

// A group's popup above the bar is not covered: the toasts stand above it while it is open.
TEST(ToastStack, StandsAboveAnOpenGroupsPopup) {
  TestScreen player;
  auto& screen = player.screen();
  screen.click(ui::bar::glyph::sound_aids);
  notify(player->toasts, "a toast");
  screen.settle();
  const float popup_top = screen.ctx().screen().bottom() - 74 - 58;
  EXPECT_LE(screen.rect_of("a toast").bottom(), popup_top);
}

}  // namespace
}  // namespace zov::player
