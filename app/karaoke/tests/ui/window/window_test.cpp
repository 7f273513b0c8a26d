/*
 * Drives a test screen by its window input, keys and clicks, and compares the window commands that
 * come out. The tests put what the system would report into next_input().window, let a frame run,
 * then drain the commands with take_commands(), so a later check sees just what came after the
 * earlier one. The commands are recorded and not carried out: a test that needs the window to have
 * obeyed sets the input field itself.
 */
#include <gmock/gmock.h>

#include "app/shell.h"
#include "command/command.h"
#include "config/settings_file.h"
#include "support/test_screen.h"

namespace zov::player {
namespace {

namespace command = gui::command;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::VariantWith;

// FieldsAre takes one matcher for every field in declaration order, so a field added to a command
// stops these calls from compiling until it gets a value or `_`.
template <class Command, class... Fields>
auto is(Fields... fields) {
  return VariantWith<Command>(FieldsAre(fields...));
}

TEST(MiniMode, ShrinksBelowTheSmallestSizeAndComesBackAsItWas) {
  TestScreen player;
  auto& screen = player.screen();
  auto& window = screen.next_input().window;
  window.position = {30, 40};
  window.monitor_size = {1920, 1080};
  window.maximized = window.fullscreen = true;
  screen.take_commands();

  screen.press(gui::Key::m, gui::ctrl | gui::shift);
  // The minimum has to drop before the size, as 170x44 lies below the normal 900x560. The window
  // lands centred on the top edge: (1920 - 170) / 2 = 875.
  EXPECT_THAT(screen.take_commands(),
              ElementsAre(is<command::Fullscreen>(false, _), is<command::Maximize>(false),
                          is<command::Decorations>(false), is<command::AlwaysOnTop>(true),
                          is<command::MinSize>(gui::Vec2{170, 44}), is<command::Size>(gui::Vec2{170, 44}),
                          is<command::Position>(gui::Vec2{875, 0})));

  screen.click("ขยายกลับ");
  // Position, maximized and full screen return as set above; the last two go on after the size and
  // place, in the reverse of the order they were taken off.
  EXPECT_THAT(screen.take_commands(),
              ElementsAre(is<command::Decorations>(true), is<command::AlwaysOnTop>(false),
                          is<command::MinSize>(gui::Vec2{900, 560}), is<command::Size>(gui::Vec2{1280, 780}),
                          is<command::Position>(gui::Vec2{30, 40}), is<command::Maximize>(true),
                          is<command::Fullscreen>(true, _)));
}

// F11 and Escape ask from the keys, a command from anywhere else; either way the window hears it in a frame.
TEST(FullScreen, IsARequestThatTheNextFrameSendsToTheMainWindow) {
  TestScreen player;
  auto& screen = player.screen();
  auto& window = screen.next_input().window;
  screen.take_commands();

  screen.press(gui::Key::f11);
  EXPECT_THAT(screen.take_commands(), ElementsAre(is<command::Fullscreen>(true, _)));
  window.fullscreen = true;
  screen.step();
  screen.press(gui::Key::escape);
  EXPECT_THAT(screen.take_commands(), ElementsAre(is<command::Fullscreen>(false, _)));
  window.fullscreen = false;
  screen.step();

  run_command(player, Command::full_screen);
  EXPECT_TRUE(player->shell.fullscreen);
  screen.step();
  EXPECT_THAT(screen.take_commands(), ElementsAre(is<command::Fullscreen>(true, _)));
  screen.step();
  EXPECT_THAT(screen.take_commands(), testing::IsEmpty()) << "a request is sent once";
}

TEST(ShowMode, KeepsTheWindowFromClosing) {
  TestScreen player;
  // Times(locked) turns the bool into a count: no CancelClose while unlocked, exactly one while
  // locked.
  for (const bool locked : {false, true}) {
    player->shell.show_lock = locked;
    player.screen().next_input().window.close_requested = true;
    player.screen().step();
    EXPECT_THAT(player.screen().take_commands(),
                Contains(VariantWith<command::CancelClose>(_)).Times(locked));
    EXPECT_EQ(player.take_toasts().size(), locked ? 1u : 0u);
  }
  // A reset has passed the lock and turned saving off: its close goes ahead, whatever came on since.
  ASSERT_TRUE(player->settings_file.reset({}));
  // show_lock is still true from the last round, so the reset alone explains why this close is let
  // through.
  player.screen().next_input().window.close_requested = true;
  player.screen().step();
  EXPECT_THAT(player.screen().take_commands(), Contains(VariantWith<command::CancelClose>(_)).Times(0));
}

}  // namespace
}  // namespace zov::player
