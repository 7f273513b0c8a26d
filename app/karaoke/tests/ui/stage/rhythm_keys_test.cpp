/*
 * Drives the stage's key handler with frames made by hand and checks the drum style, the
 * metronome, the toasts and the search text. The fixture keeps one context for a whole test, so a
 * key held in one frame is still held in the next until its release is sent.
 */
#include "ui/stage/rhythm_keys.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "rhythm/control.h"
#include "rhythm/rhythm.h"
#include "search/search_box.h"
#include "support/test_app.h"
#include "ui/stage/stage.h"
#include "zov_gui/context.h"

namespace zov::player {
namespace {

using gui::Key;
using gui::KeyEvent;

struct RhythmKeys : testing::Test {
  RhythmKeys() { player->settings.ui.advanced = true; }

  // One frame of these key events, then the player's keys.
  void frame(std::vector<gui::Event> events) {
    // The handler reads the keys from the context, so it must run after the frame begins and
    // before it ends.
    ctx.begin_frame({.time = ++time, .main = {.events = std::move(events)}});
    ui::handle_keys(player, ctx);
    ctx.draw([](gui::Ui&) {});
    ctx.end_frame();
  }
  // Presses with F12 held, then lets it go.
  void with_f12(std::vector<gui::Event> events) {
    // F12 goes in front, so that it is already down when the other keys of the frame arrive.
    events.insert(events.begin(), KeyEvent{.key = Key::f12});
    frame(std::move(events));
    frame({KeyEvent{.key = Key::f12, .pressed = false}});
  }
  std::size_t style() { return player.app().rhythm.state.style; }

  TestApp player;
  gui::Context ctx;
  double time = 0;
};

// Counts on the digit keys following one another in the enum; the value must be 0 to 9.
KeyEvent digit(int value, gui::Modifiers modifiers = {}) {
  return {.key = static_cast<Key>(static_cast<int>(Key::num0) + value), .modifiers = modifiers};
}

TEST_F(RhythmKeys, PickAStyleOfEachGroupWithF12OrModifiers) {
  // Each group has nine styles: Shift 3 with F12 is 9 + 3 = 12, and Ctrl Shift 3 is 18 + 3 = 21.
  // Without F12 the groups have other modifiers, and a repeated press picks nothing.
  const struct {
    bool f12;
    KeyEvent key;
    std::size_t style;  // plus 1; 0 for none
  } cases[] = {
      {true, digit(1), 1},
      {true, digit(3, gui::shift), 12},
      {true, digit(3, gui::ctrl | gui::shift), 21},
      {true, digit(9, gui::ctrl | gui::alt), 27},
      {false, digit(1, gui::ctrl), 1},
      {false, digit(2, gui::ctrl | gui::shift), 11},
      {false, digit(1, gui::alt | gui::shift), 19},
      {false, digit(1, gui::alt), 0},
      {false, digit(1, gui::shift), 0},
      {false, {.key = Key::num4, .repeat = true, .modifiers = gui::ctrl}, 0},
  };
  for (const auto& [f12, key, wanted] : cases) {
    // A style left over from the row before would hide a key that does nothing, and the same style
    // again would stop it.
    player->rhythm.state.style = 0;
    if (f12) {
      with_f12({key});
    } else {
      frame({key});
    }
    EXPECT_EQ(style(), wanted) << &key - &cases[0].key;
  }
}

TEST_F(RhythmKeys, TheSameStyleAgainStopsItAndF12ZeroStopsAll) {
  using Toasts = std::vector<std::string>;
  with_f12({digit(1)});
  // The tempo is kept in hundredths of a beat per minute, so 108 bpm is 10800.
  EXPECT_EQ(player->rhythm.state.tempo_x100, 10800u);
  EXPECT_EQ(player.take_toasts(), Toasts{"จังหวะรำวง (108 bpm)"});
  with_f12({digit(1)});
  EXPECT_EQ(style(), 0u);
  EXPECT_EQ(player.take_toasts(), Toasts{"หยุดจังหวะกลอง"});

  frame({KeyEvent{.key = Key::m, .modifiers = gui::alt}});
  EXPECT_TRUE(player->rhythm.state.metronome_on);
  with_f12({digit(3, gui::shift)});
  EXPECT_EQ(player->rhythm.state.tempo_x100, 9600u);
  EXPECT_EQ(player.take_toasts(), (Toasts{"เปิดเมโทรนอม", "จังหวะวอลทซ์ (96 bpm)"}));
  // The second round has nothing left to stop and must still give the same toast.
  for (int time = 0; time < 2; ++time) {
    with_f12({digit(0)});
    EXPECT_EQ(style(), 0u);
    EXPECT_FALSE(player->rhythm.state.metronome_on);
    EXPECT_EQ(player.take_toasts(), Toasts{"หยุดกลองและเมโทรนอม"});
  }
}

TEST_F(RhythmKeys, F12HeldKeepsTheLaterKeysFromTheSearchAndNothingActsOutOfAdvancedMode) {
  frame({KeyEvent{.key = Key::f12}, KeyEvent{.key = Key::a}, gui::TextEvent{"a"}});
  EXPECT_TRUE(player->search.query.empty());
  // The release comes before the letter, yet the whole frame still counts as held; only the next
  // frame's letter reaches the search.
  frame({KeyEvent{.key = Key::f12, .pressed = false}, KeyEvent{.key = Key::a}, gui::TextEvent{"a"}});
  EXPECT_TRUE(player->search.query.empty()) << "F12 was held in this frame";
  frame({KeyEvent{.key = Key::a}, gui::TextEvent{"a"}});
  EXPECT_EQ(player->search.query, "a");

  player->settings.ui.advanced = false;
  with_f12({digit(1)});
  frame({digit(1, gui::ctrl), KeyEvent{.key = Key::m, .modifiers = gui::alt}});
  EXPECT_EQ(style(), 0u);
  EXPECT_FALSE(player->rhythm.state.metronome_on);
}

}  // namespace
}  // namespace zov::player
