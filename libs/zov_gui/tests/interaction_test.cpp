/*
 * Checks how raw input becomes responses: clicks, drags, wheel turns, keys, text, focus, repaint
 * requests and a second window. The harness either plays one gesture at a time or gets a list of
 * events for a single frame, as when the program runs slowly; settling then runs the frames needed
 * to deal with them. The fixtures write each response into a log by the widget's name, so a test
 * compares both what happened and in which order. Drag distances are summed apart from the log, to
 * show that no part of a movement is lost.
 */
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
    // One response can carry several of these at once. The order here is the order in the log,
    // with a drag before its drop and a click before the double click it completes.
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
                   // The two rectangles share the part from 100 to 200 across, where the button
                   // wins because it is registered later.
                   note("fader", ui.interact({{0, 0}, {200, 100}}, "fader", Sense::click_and_drag));
                   note("button", ui.interact({{100, 0}, {200, 100}}, "button", Sense::click));
                 },
                 {400, 300}};
};

TEST_F(Pointing, TheLaterOfTwoWidgetsWins) {
  screen.click({150, 50});
  screen.right_click({150, 50});
  // Two separate clicks, not a double click: the log has no "double" for them.
  screen.click({50, 50});
  screen.click({50, 50});
  EXPECT_THAT(log, ElementsAre("button click", "button right", "fader click", "fader click"));
}

TEST_F(Pointing, ClicksFireOnReleaseAndASmallTremorIsNoDrag) {
  screen.pointer_down({50, 50});
  // A move of (2, 1) with the button down is too small to start a drag, and a click waits for the
  // release, so the log is still empty.
  screen.hover({52, 51});
  EXPECT_THAT(log, IsEmpty());
  screen.pointer_up();
  // Adds two clicks and a double to the one click already logged.
  screen.double_click({20, 20});
  EXPECT_THAT(log, ElementsAre("fader click", "fader click", "fader click", "fader double"));
  EXPECT_EQ(moved, Vec2{});
}

TEST_F(Pointing, ADragGoesOnOutsideTheWindowAndLosesNoDistance) {
  screen.drag({50, 50}, {-300, 700});
  EXPECT_THAT(log, ElementsAre("fader drag", "fader drop"));
  // The whole way from press to release counts, including the stretch before the movement was
  // large enough to be a drag.
  EXPECT_EQ(moved, (Vec2{-350, 650}));
}

TEST_F(Pointing, WholeGesturesWithinOneSlowFrameCount) {
  screen.settle();
  // The second press and release lie 30 apart with no move between them, so the drag has to be
  // told from the two positions alone.
  screen.next_input().events = {
      PointerButtonEvent{.pos = {150, 50}}, PointerButtonEvent{.pos = {150, 50}, .pressed = false},
      PointerButtonEvent{.pos = {50, 50}}, PointerButtonEvent{.pos = {80, 50}, .pressed = false}};
  screen.settle();
  EXPECT_THAT(log, ElementsAre("button click", "fader drag", "fader drop"));
  EXPECT_EQ(moved, (Vec2{30, 0}));
}

// Two buttons side by side over a fader, each telling of the wheel over it, and Escape, which the frame takes
// before it draws them as the player's shortcuts are.
class Together {
 public:
  std::vector<std::string> log;
  Vec2 moved;

  // Settles first so that the widgets have their places, then hands over all the events at once
  // and runs on until they are dealt with.
  void take(std::vector<Event> events) {
    screen.settle();
    screen.next_input().events = std::move(events);
    screen.settle();
  }

 private:
  void note(const std::string& name, const Response& response) {
    const std::pair<bool, const char*> happenings[] = {
        {response.drag_started(), "drag"},       {response.drag_ended(), "drop"},
        {response.clicked(), "click"},           {response.double_clicked(), "double"},
        {response.secondary_clicked(), "right"},
    };
    for (const auto& [happened, what] : happenings) {
      if (happened) log.push_back(name + ' ' + what);
    }
    moved += response.drag_delta();
  }

  bool covered = true;
  Harness screen{[this](Ui& ui) {
                   // As the player's shortcuts do, one key acts in a frame.
                   if (ui.input().consume(Key::escape)) {
                     // The keys are consumed before any widget is built, so within one frame a key
                     // is logged ahead of a click. A click that came first must therefore be
                     // handled in an earlier frame.
                     log.emplace_back("escape");
                   } else if (ui.input().consume(Key::home)) {
                     log.emplace_back("home");
                   }
                   for (const auto& [name, rect] : {std::pair{"left", Rect{{0, 0}, {100, 100}}},
                                                    std::pair{"right", Rect{{100, 0}, {200, 100}}}}) {
                     note(name, ui.interact(rect, name, Sense::click));
                     // The pointer is tested first, so a button does not consume a wheel turn that
                     // belongs to its neighbour.
                     if (ui.contains_pointer(rect) && ui.input().consume_wheel() != Vec2{})
                       log.push_back(std::string(name) + " wheel");
                   }
                   note("fader", ui.interact({{0, 100}, {200, 200}}, "fader", Sense::drag));
                   note("under", ui.interact({{200, 0}, {300, 100}}, "under", Sense::click));
                   if (covered) {
                     const Response cover = ui.interact({{200, 0}, {300, 100}}, "cover", Sense::click);
                     note("cover", cover);
                     // Once clicked, the cover is not built again, and what lies under it can be
                     // hit from the next frame on.
                     covered = !cover.clicked();
                   }
                 },
                 {400, 300}};
};

std::vector<Event> click_at(Vec2 pos, PointerButton button = PointerButton::primary) {
  return {PointerButtonEvent{pos, button, true}, PointerButtonEvent{pos, button, false}};
}
std::vector<Event> drag_along(Vec2 from, Vec2 to) {
  return {PointerButtonEvent{from}, PointerMoved{to}, PointerButtonEvent{to, PointerButton::primary, false}};
}
std::vector<Event> key(Key key = Key::escape) {
  return {KeyEvent{key}, KeyEvent{.key = key, .pressed = false}};
}
// The wheel event has no position of its own, so the pointer is moved there first.
std::vector<Event> wheel_at(Vec2 pos) {
  return {PointerMoved{pos}, WheelEvent{{0, 1}}};
}
std::vector<Event> then(std::vector<Event> first, const std::vector<Event>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// In several cases the events come in the reverse of the order in which the widgets are built,
// such as right before left. Handling all of them in one pass would give the wrong log, so the
// input has to be spread over frames. The two drags add up to 40 + 30 = 70, and a held key counts
// once, whatever its repeats.
TEST(Together, EverythingThatOneSlowFrameTakesReachesItsControlInTheOrderItCame) {
  constexpr Vec2 left{50, 50}, right{150, 50};
  const auto secondary = PointerButton::secondary;
  const struct {
    const char* name;
    std::vector<Event> events;
    std::vector<std::string> log;
    Vec2 moved;
  } cases[] = {
      {"two buttons clicked", then(click_at(left), click_at(right)), {"left click", "right click"}},
      {"a double click", then(click_at(left), click_at(left)), {"left click", "left click", "left double"}},
      {"two right clicks",
       then(click_at(left, secondary), click_at(right, secondary)),
       {"left right", "right right"}},
      {"a click, then a right click",
       then(click_at(right), click_at(left, secondary)),
       {"right click", "left right"}},
      {"two drags",
       then(drag_along({20, 150}, {60, 150}), drag_along({100, 150}, {130, 150})),
       {"fader drag", "fader drop", "fader drag", "fader drop"},
       {70, 0}},
      {"a drag, then a click",
       then(drag_along({20, 150}, {60, 150}), click_at(right)),
       {"fader drag", "fader drop", "right click"},
       {40, 0}},
      {"a click, then a key", then(click_at(left), key()), {"left click", "escape"}},
      {"a key, then a click", then(key(), click_at(left)), {"escape", "left click"}},
      {"a key pressed and let go", key(), {"escape"}},
      {"two keys", then(key(Key::home), key()), {"home", "escape"}},
      {"a key held down",
       {KeyEvent{Key::home}, KeyEvent{.key = Key::home, .repeat = true},
        KeyEvent{.key = Key::home, .repeat = true}},
       {"home"}},
      {"the wheel, then a click elsewhere",
       then(wheel_at(left), click_at(right)),
       {"left wheel", "right click"}},
      {"a click, then the wheel elsewhere",
       then(click_at(left), wheel_at(right)),
       {"left click", "right wheel"}},
      {"a click that takes away what it hit, then a right click there",
       then(click_at({250, 50}), click_at({250, 50}, secondary)),
       {"cover click", "under right"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Starts afresh for each case, with an empty log and the cover in place.
    Together screen;
    screen.take(each.events);
    EXPECT_EQ(screen.log, each.log);
    EXPECT_EQ(screen.moved, each.moved);
  }
}

TEST(Together, TextTypedBeforeAClickOnAnotherFieldStaysInItsField) {
  std::string first, second;
  Harness screen([&](Ui& ui) {
    text_field(ui, first, {.hint = "first"});
    text_field(ui, second, {.hint = "second"});
  });
  // Events need coordinates, so the place of the second field is looked up before they are put
  // together.
  const Vec2 other = screen.rect_of("second").center();
  screen.click("first");
  // The click moves the focus between the two texts: "ab" must go in before it and "c" after it.
  screen.next_input().events = then({TextEvent{"ab"}}, then(click_at(other), {TextEvent{"c"}}));
  screen.settle();
  EXPECT_EQ(first, "ab");
  EXPECT_EQ(second, "c");
}

// Input sent faster than frames take it, a key at a time, waits no longer than a few hundred events.
TEST(Together, AFloodOfKeysHoldsNoClickBackForLong) {
  std::vector<Event> flood;
  // Makes 300 presses and 300 releases. With a frame for each press, the click at the end would
  // wait for 300 frames.
  for (int each = 0; each < 300; ++each) flood = then(std::move(flood), key());
  Together screen;
  screen.take(then(std::move(flood), click_at({50, 50})));
  // Asks for the click alone; how many of the keys are logged is left open.
  EXPECT_THAT(screen.log, ::testing::Contains("left click"));
}

TEST(Together, AMouseThatReportsEveryMillisecondLosesNoClickOfASlowFrame) {
  std::vector<Event> moves;
  for (int each = 0; each < 600; ++each) moves.emplace_back(PointerMoved{{float(50 + each % 100), 50}});
  Together screen;
  // The 600 moves must not count as a backlog that makes the two clicks share a frame, since one
  // of them would then be lost.
  screen.take(then(then(std::move(moves), click_at({50, 50})), click_at({150, 50})));
  EXPECT_THAT(screen.log, ::testing::IsSupersetOf({"left click", "right click"}));
}

TEST_F(Pointing, NothingHappensWhenDisabledOrReleasedElsewhere) {
  // Pressed on the button but let go outside it, which is no click. The fader underneath does not
  // get the gesture either.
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
    // Runs before the fields are built and so gets the key first. Shift held as well does not stop
    // the match, but backspace without ctrl is left to the field, which turns "ab" into "a".
    shortcuts += ui.input().consume(Key::backspace, ctrl);
    // Takes loose text while no field has the focus; without the check it would take what is typed
    // into the fields.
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
  // A click on empty space takes the focus from the second field, so the next letter is loose
  // again.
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
  // The field is no longer built, and a frame without it is enough to end the typing.
  screen.settle();
  EXPECT_FALSE(screen.ctx().is_typing());
}

TEST(Memory, KeepsOneValuePerIdAndType) {
  Memory memory;
  const Id flash = "kick-flash";
  memory.set(flash, 0.5f);
  // Nothing is stored as an int under this id yet, so the value starts from 0 and becomes 3. The
  // float beside it is a separate entry.
  memory.at<int>(flash) += 3;
  memory.set(flash.with(1), 9);
  // Removes the float alone: the read after it gets the fallback of -1, while the int is still 3.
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

  // Stops the closure's own requests; its 0.05 would come before the 2 seconds asked for by the
  // thread.
  asks = false;
  int wakes = 0;
  screen.ctx().repainter().on_request([&] { ++wakes; });
  // The thread holds its own copy of the repainter and is joined before the step, so its request
  // is in when the frame is built.
  std::thread([repainter = screen.ctx().repainter()] { repainter.request(2); }).join();
  screen.step();
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(screen.output().repaint_after, 2);
  // A request is used up by the frame that reports it, so the next frame has none.
  screen.step();
  EXPECT_FALSE(screen.output().repaint_after);
}

TEST(SecondWindow, HasItsOwnInputAndSharesAnimationsWithoutSpeedingThem) {
  float target = 0;
  float shown[2] = {};
  std::vector<OsWindow> clicks;
  const auto stage = [&](Ui& ui) {
    const OsWindow window = ui.ctx().current_window();
    // Both windows run this in each frame under the same name and so share one animation.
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
  // Input goes to the second window from here on, so the button of the same name in the main
  // window must not react.
  screen.use_window(lyrics);
  screen.click("Full");
  EXPECT_THAT(clicks, ElementsAre(lyrics));
  EXPECT_EQ(screen.take_commands().size(), 1u);

  target = 8;
  // Lets the animation notice its new target. A quarter of its one second then brings 8 * 0.25 = 2
  // in both windows; moved on once per window, it would have gone further.
  screen.step();
  screen.step(0.25);
  EXPECT_THAT(shown, ElementsAre(2, 2));
  // Zero asks for the next frame at once while the animation runs; when it is done, there is no
  // request at all.
  EXPECT_EQ(screen.output().repaint_after, 0);
  screen.step(1);
  EXPECT_FALSE(screen.output().repaint_after);
}

}  // namespace
}  // namespace zov::gui
