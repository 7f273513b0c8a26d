#include <gtest/gtest.h>

#include "app/shell.h"
#include "config/settings.h"
#include "flow/play_queue.h"
#include "mix/mixer_window.h"
#include "rhythm/practice_windows.h"
#include "search/overlay.h"
#include "search/search_box.h"
#include "sound/sound_windows.h"
#include "synth/transport.h"
#include "ui/stage/singing_screen.h"

namespace zov::player {
namespace {

using gui::alt;
using gui::ctrl;
using gui::Key;
using gui::shift;

TEST(StageKeys, WorkTheTransport) {
  const struct {
    Key key;
    gui::Modifiers modifiers;
    PlayState state;
    double position;
  } steps[] = {
      {Key::f5, {}, PlayState::playing, 0},   {Key::f6, {}, PlayState::paused, 0},
      {Key::f6, {}, PlayState::paused, 0},    {Key::right, ctrl, PlayState::paused, 5},
      {Key::f8, {}, PlayState::paused, 3},    {Key::f9, {}, PlayState::paused, 5},
      {Key::f5, {}, PlayState::playing, 5},   {Key::home, {}, PlayState::playing, 0},
      {Key::end, alt, PlayState::playing, 0}, {Key::f7, {}, PlayState::stopped, 0},
  };
  SingingScreen player;
  for (const auto& step : steps) {
    player.screen().press(step.key, step.modifiers);
    player.advance(0.03);
    EXPECT_EQ(player->synth.transport.play_state, step.state) << &step - steps;
    EXPECT_NEAR(song_position(player->synth), step.position, 0.4) << &step - steps;
  }
  EXPECT_TRUE(player->queue.end_after_song);
}

TEST(StageKeys, KeyTempoAndCommandsAreForAdvancedMode) {
  SingingScreen player;
  for (const bool advanced : {false, true}) {
    player->settings.ui.advanced = advanced;
    player.screen().press(Key::insert);
    player.screen().press(Key::page_down);
    player.screen().press(Key::k, ctrl);
    EXPECT_EQ(player->synth.transport.key, advanced ? 1 : 0);
    EXPECT_EQ(player->synth.transport.speed < 1, advanced);
    EXPECT_EQ(player->overlay.open.has_value(), advanced);
  }
  player.screen().press(Key::f7);
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing) << "the overlay has the keys";
}

// Presses that a busy frame brings together each act, in the order they came, although a row that acts ends
// the keys of its frame.
TEST(StageKeys, EachPressThatABusyFrameBringsActsInItsTurn) {
  SingingScreen player;
  auto& screen = player.screen();
  const auto press_together = [&](std::initializer_list<std::pair<Key, gui::Modifiers>> keys) {
    for (const auto& [key, modifiers] : keys) {
      screen.next_input().events.push_back(gui::KeyEvent{.key = key, .modifiers = modifiers});
      screen.next_input().events.push_back(
          gui::KeyEvent{.key = key, .pressed = false, .modifiers = modifiers});
    }
    screen.settle();
  };
  player->settings.ui.advanced = false;
  const bool scored = player->settings.show.score_enabled;
  // Ctrl K outside advanced mode is taken and does nothing; Ctrl R still acts.
  press_together({{Key::k, ctrl}, {Key::r, ctrl}});
  EXPECT_FALSE(player->overlay.open.has_value());
  EXPECT_NE(player->settings.show.score_enabled, scored);

  // Ctrl M comes before Ctrl R among the rows, and ends its frame's keys.
  screen.take_commands();
  const bool scored_then = player->settings.show.score_enabled;
  press_together({{Key::r, ctrl}, {Key::m, ctrl}});
  const auto commands = screen.take_commands();
  EXPECT_TRUE(std::ranges::any_of(commands, [](const gui::WindowCommand& command) {
    return std::holds_alternative<gui::command::Maximize>(command);
  }));
  EXPECT_NE(player->settings.show.score_enabled, scored_then) << "Ctrl R was lost";

  // The mixer closes and the rhythm window opens, as a host does it in haste.
  player->settings.ui.advanced = true;
  screen.press(Key::up, ctrl);
  ASSERT_TRUE(player->mixer_window.open);
  press_together({{Key::down, ctrl}, {Key::f4, {}}});
  EXPECT_FALSE(player->mixer_window.open);
  EXPECT_TRUE(player->practice.rhythm) << "F4 was lost";
}

// The queue panel of an empty queue leaves the keys that it has no use for to the stage: Delete lowers the
// key, as it does with the panel closed.
TEST(StageKeys, TheEmptyQueuePanelLeavesDeleteToTheStage) {
  SingingScreen player;
  player->settings.ui.advanced = true;
  ASSERT_TRUE(player->queue.songs.empty());
  player.screen().press(Key::down);
  ASSERT_EQ(player->search.face(), SearchFace::queue);
  player.screen().press(Key::del);
  EXPECT_EQ(player->synth.transport.key, -1);
  EXPECT_EQ(player->search.face(), SearchFace::queue);
}

TEST(StageKeys, DoNothingWhileTheEffectChainEditorIsOpen) {
  SingingScreen player;
  player->mixer_window.fx_editor = true;
  player.screen().press(Key::f7);
  player.screen().press(Key::r, ctrl);
  player.advance(0.03);
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing);
  player->mixer_window.fx_editor = false;
  player.screen().press(Key::f7);
  player.advance(0.03);
  EXPECT_EQ(player->synth.transport.play_state, PlayState::stopped);
}

// An open menu keeps every key from the stage; Escape closes the innermost menu, then the next, and the keys
// then reach the stage again.
TEST(StageKeys, ReachNoneOfTheStageWhileAMenuIsOpen) {
  SingingScreen player;
  auto& screen = player.screen();
  screen.right_click(gui::Vec2{300, 200});
  screen.hover("เสียงและมิกเซอร์");
  ASSERT_TRUE(player.shows("ปิดเมโลดี้ร้องนำ (ช่อง 9)"));
  screen.press(Key::up);
  screen.type("12");
  screen.press(Key::f7);
  player.advance(0.03);
  EXPECT_FALSE(player->search.is_active());
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing);

  screen.press(Key::escape);
  EXPECT_FALSE(player.shows("ปิดเมโลดี้ร้องนำ (ช่อง 9)"));
  EXPECT_TRUE(player.shows("เสียงและมิกเซอร์"));
  screen.press(Key::escape);
  EXPECT_FALSE(player.shows("เสียงและมิกเซอร์"));
  EXPECT_FALSE(screen.ctx().is_menu_open());
  screen.press(Key::up);
  EXPECT_TRUE(player->search.queue_open);
}

TEST(StageKeys, OneKeyShowsAndHidesTheChords) {
  SingingScreen player;
  auto& settings = player->settings;
  settings.chords.over_lyrics = false;
  player.screen().press(Key::c, ctrl);
  EXPECT_TRUE(settings.chords.over_lyrics && !settings.chords.hidden);
  player.screen().press(Key::c, ctrl);
  EXPECT_TRUE(settings.chords.over_lyrics && settings.chords.hidden);
}

TEST(StageKeys, ShowModeLocksTheFullResetButNotTheCutOfHangingNotes) {
  SingingScreen player;
  player.screen().press(Key::p, ctrl | shift);
  for (const auto modifiers : {ctrl | alt, ctrl}) {
    player.take_toasts();
    player.screen().press(Key::backspace, modifiers);
    const auto toasts = player.take_toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].find("ล็อก") != std::string::npos, modifiers.alt);
  }
}

}  // namespace
}  // namespace zov::player
