#include <gmock/gmock.h>

#include <thread>

#include "zov_gui/gui.h"
#include "zov_gui/harness.h"
#include "zov_gui/os_window.h"
#include "zov_gui/text_field.h"

namespace zov::gui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A fader with a button over its right half.
class Pointing : public ::testing::Test {
 protected:
  void note(const char* name, const Response& response) {
    const std::pair<bool, const char*> happenings[] = {
        {response.drag_started(), "drag"},       {response.drag_ended(), "drop"},
        {response.clicked(), "click"},           {response.double_clicked(), "double"},
        {response.secondary_clicked(), "right"},
    };
    for (const auto& [happened, what] : happenings) {
      if (happened) log.push_back(std::string(name) + ' ' + what);
    }
    moved += response.drag_delta();
  }

  std::vector<std::string> log;
  Vec2 moved;
  bool enabled = true;
  Harness screen{[this](Ui& ui) {
                   if (!enabled) ui.disable();
                   note("fader", ui.interact({{0, 0}, {200, 100}}, "fader", Sense::click_and_drag));
                   note("button", ui.interact({{100, 0}, {200, 100}}, "button", Sense::click));
                 },
                 {400, 300}};
};

TEST_F(Pointing, TheLaterOfTwoWidgetsWins) {
  screen.click({150, 50});
  screen.right_click({150, 50});
  screen.click({50, 50});
  screen.click({50, 50});
  EXPECT_THAT(log, ElementsAre("button click", "button right", "fader click", "fader click"));
}

TEST_F(Pointing, ClicksFireOnReleaseAndASmallTremorIsNoDrag) {
  screen.pointer_down({50, 50});
  screen.hover({52, 51});
  EXPECT_THAT(log, IsEmpty());
  screen.pointer_up();
  screen.double_click({20, 20});
  EXPECT_THAT(log, ElementsAre("fader click", "fader click", "fader click", "fader double"));
  EXPECT_EQ(moved, Vec2{});
}

TEST_F(Pointing, ADragGoesOnOutsideTheWindowAndLosesNoDistance) {
  screen.drag({50, 50}, {-300, 700});
  EXPECT_THAT(log, ElementsAre("fader drag", "fader drop"));
  EXPECT_EQ(moved, (Vec2{-350, 650}));
}

TEST_F(Pointing, WholeGesturesWithinOneSlowFrameCount) {
  screen.settle();
  screen.next_input().events = {
      PointerButtonEvent{.pos = {150, 50}}, PointerButtonEvent{.pos = {150, 50}, .pressed = false},
      PointerButtonEvent{.pos = {50, 50}}, PointerButtonEvent{.pos = {80, 50}, .pressed = false}};
  screen.settle();
  EXPECT_THAT(log, ElementsAre("fader drag", "fader drop", "button click"));
  EXPECT_EQ(moved, (Vec2{30, 0}));
}

TEST_F(Pointing, NothingHappensWhenDisabledOrReleasedElsewhere) {
  screen.drag({150, 50}, {300, 50});
  enabled = false;
  screen.click({150, 50});
  screen.drag({50, 50}, {90, 50});
  EXPECT_THAT(log, IsEmpty());
}

TEST(Keys, AConsumedKeyNeverReachesTheFieldAndTabMovesOn) {
  std::string first, second, loose;
  int shortcuts = 0;
  Harness screen([&](Ui& ui) {
    shortcuts += ui.input().consume(Key::backspace, ctrl);
    if (!ui.ctx().is_typing()) loose += ui.input().consume_text();
    text_field(ui, first, {.hint = "first"});
    text_field(ui, second);
  });
  screen.type("ก");
  screen.click("first");
  screen.type("ab");
  screen.press(Key::backspace, ctrl | shift);
  screen.press(Key::backspace);
  screen.press(Key::tab);
  screen.type("c");
  screen.click({600, 600});
  screen.type("ข");
  EXPECT_EQ(shortcuts, 1);
  EXPECT_THAT((std::vector{first, second, loose}), ElementsAre("a", "c", "กข"));
}

TEST(Keys, AFieldThatVanishesGivesTheKeyboardBack) {
  std::string text;
  bool shown = true;
  Harness screen([&](Ui& ui) {
    if (shown) text_field(ui, text, {.hint = "name"});
  });
  screen.click("name");
  EXPECT_TRUE(screen.ctx().is_typing());
  shown = false;
  screen.settle();
  EXPECT_FALSE(screen.ctx().is_typing());
}

TEST(Memory, KeepsOneValuePerIdAndType) {
  Memory memory;
  const Id flash = "kick-flash";
  memory.set(flash, 0.5f);
  memory.at<int>(flash) += 3;
  memory.set(flash.with(1), 9);
  memory.remove<float>(flash);
  EXPECT_EQ(memory.get(flash, -1.0f), -1);
  EXPECT_EQ(memory.get<int>(flash), 3);
  EXPECT_EQ(memory.find<int>(flash.with(2)), nullptr);
}

TEST(Repaint, TheEarliestRequestWinsFromAnyThread) {
  bool asks = true;
  Harness screen([&](Ui& ui) {
    if (!asks) return;
    for (const double delay : {0.4, 0.05, 0.2}) ui.ctx().request_repaint(delay);
  });
  screen.settle();
  EXPECT_EQ(screen.output().repaint_after, 0.05);

  asks = false;
  int wakes = 0;
  screen.ctx().repainter().on_request([&] { ++wakes; });
  std::thread([repainter = screen.ctx().repainter()] { repainter.request(2); }).join();
  screen.step();
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(screen.output().repaint_after, 2);
  screen.step();
  EXPECT_FALSE(screen.output().repaint_after);
}

TEST(SecondWindow, HasItsOwnInputAndSharesAnimationsWithoutSpeedingThem) {
  float target = 0;
  float shown[2] = {};
  std::vector<OsWindow> clicks;
  const auto stage = [&](Ui& ui) {
    const OsWindow window = ui.ctx().current_window();
    shown[window.is_main() ? 0 : 1] = ui.ctx().animate("glide", target, 1);
    if (button(ui, "Full").clicked()) {
      clicks.push_back(window);
      ui.ctx().send(command::Fullscreen{});
    }
  };
  Harness screen([&](Ui& ui) {
    stage(ui);
    os_window(ui.ctx(), "lyrics", {.title = "Lyrics"}, stage);
  });
  const OsWindow lyrics(Id("lyrics"));
  screen.settle();
  screen.use_window(lyrics);
  screen.click("Full");
  EXPECT_THAT(clicks, ElementsAre(lyrics));
  EXPECT_EQ(screen.take_commands().size(), 1u);

  target = 8;
  screen.step();
  screen.step(0.25);
  EXPECT_THAT(shown, ElementsAre(2, 2));
  EXPECT_EQ(screen.output().repaint_after, 0);
  screen.step(1);
  EXPECT_FALSE(screen.output().repaint_after);
}

}  // namespace
}  // namespace zov::gui
