/*
 * Tests the laws that map values to positions, and the faders, knobs and bare drag areas built on
 * them. Most tests hand a Harness a lambda that draws the control over local variables captured by
 * reference, send input through the Harness, then read those locals. The variables are declared
 * before the Harness because its lambda writes to them whenever a frame runs. Some cases queue
 * several events for one frame, to check that a slow frame gives the same result as many quick
 * ones.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "zov_base/numeric.h"
#include "zov_gui/gui.h"
#include "zov_gui/harness.h"

namespace zov::gui {
namespace {

// Each case is checked in both directions, so position and value must be inverses. The fader rows
// follow a square: 0 lies 60/72 = 5/6 of the way from -60 to 12, and its position is 25/36. In the
// logarithmic row 200 is one of the two decades from 20 to 2000, hence 0.5. The second linear row
// runs downwards, so its bounds may come in either order.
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
  // A range of no width must give position 0 and not the result of dividing by zero.
  EXPECT_EQ(Law::linear(3, 3).position(3), 0);
}

// A fader of 160 points at the corner: positions 1 and 0 lie 6 points in from its ends.
constexpr Rect fader_rect{{0, 0}, {28, 160}};

// Gives the value under a pointer at height y on a fader of 160 points, rounded to tenths as a
// step of 0.1 does. The usable travel is 160 - 2 * 6 = 148 points and y grows downwards, so y =
// 154 is position 0 and y = 6 is position 1. With the fader law from -60 to 12, y = 40 gives
// 114/148 and so 3.2.
double fader_value_at(const Law& law, float y) {
  return std::round(law.value((154 - y) / 148.0) * 10) / 10;
}

TEST(ValueDrag, ADoubleClickResetsOnReleaseAndOnlyADragPastTheThresholdMoves) {
  const Law law = Law::fader(-60, 12);
  // The two grabs differ only in what a plain click does: with jump the value goes to the pointer,
  // with follow it stays at -20. After a real drag both end at the value under the pointer, 5.9
  // for y = 30.
  for (const Grab grab : {Grab::jump, Grab::follow}) {
    double db = -20;
    Harness screen([&](Ui& ui) { fader(ui, db, {.law = law, .grab = grab, .step = 0.1, .reset = -3.27}); });
    screen.click({14, 40});
    EXPECT_DOUBLE_EQ(db, grab == Grab::jump ? fader_value_at(law, 40) : -20) << "a click";
    // The reset value -3.27 is no multiple of the step 0.1, so a reset that was rounded like a
    // drag would show up as -3.3.
    screen.double_click({14, 100});
    EXPECT_EQ(db, -3.27)
        << "the reset lands on its value, off the steps, and the second press does not undo it";
    screen.drag({14, 100}, {14, 30});
    EXPECT_DOUBLE_EQ(db, fader_value_at(law, 30));
  }
}

TEST(ValueDrag, TheGestureTellsWhenToSend) {
  double value = 0;
  int frames_changed = 0;
  int released = 0;
  int held = 0;
  // The lambda runs once a frame, so these sums count the frames in which each flag was set. A
  // caller can send on changes during the drag and finish on the single release.
  Harness screen([&](Ui& ui) {
    const Response response = fader(ui, value, {.law = Law::linear(0, 100), .grab = Grab::follow});
    frames_changed += response.changed();
    released += response.released();
    held += response.held();
  });
  screen.pointer_down({14, 150});
  for (const float y : {140, 120, 100, 80}) screen.hover({14, y});
  // More than two changed frames show that the value is reported while the drag goes on, not once
  // at its end.
  EXPECT_GT(frames_changed, 2);
  EXPECT_EQ(released, 0);
  EXPECT_GT(held, 0);
  screen.pointer_up();
  EXPECT_EQ(released, 1);
}

// Travel to the right and travel upwards add up: a drag by (20, -30) counts 20 + 30 = 50 points,
// which at a travel of 100 is half of the range 0 to 100. With ctrl held a fifth of that is left,
// 10.
TEST(ValueDrag, AKnobMovesByTheTravelOfTheDragAndLessWithTheFineModifier) {
  for (const auto& [held, moved] : {std::pair{Modifiers{}, 50.0}, {ctrl, 10.0}}) {
    double value = 0;
    Rect where;
    Harness screen([&](Ui& ui) {
      ui.space(100);
      where = knob(ui, value, {.law = Law::linear(0, 100), .travel = 100, .step = 1}).rect;
    });
    // The space above the knob puts it away from the corner, so a frame has to fill `where` before
    // its center is read.
    screen.settle();
    const Vec2 center = where.center();
    screen.next_input().modifiers = held;
    screen.drag(center, center + Vec2{20, -30});
    EXPECT_EQ(value, moved);

    // The whole drag within one slow frame, the key let go before the frame looks.
    value = 0;
    screen.next_input().modifiers = {};
    // The press and release carry `held` themselves while the frame's own modifiers are empty. The
    // fine factor must therefore come from the events; taken from the frame, the ctrl case would
    // move by 50 and not by 10.
    screen.next_input().events = {
        PointerMoved{center}, PointerButtonEvent{center, PointerButton::primary, true, held},
        PointerMoved{center + Vec2{20, -30}},
        PointerButtonEvent{center + Vec2{20, -30}, PointerButton::primary, false, held}};
    screen.settle();
    EXPECT_EQ(value, moved);
  }
}

// One notch moves 1.25, and 1.25 * 0.2 = 0.25 with the fine modifier held. Another modifier
// changes nothing, so two notches down with shift give -2.5. An empty fine modifier must not count
// as held, or the last row would give 0.25.
TEST(ValueDrag, TheWheelStepsByNotchesAndTheFineModifierTakesAFraction) {
  const struct {
    Modifiers fine_modifier;
    Modifiers held;
    float notches;
    double moved;
  } cases[] = {
      {ctrl, {}, 1, 1.25},     {ctrl, ctrl, 1, 0.25},  {ctrl, shift, -2, -2.5},
      {shift, shift, 1, 0.25}, {shift, ctrl, 1, 1.25}, {{}, ctrl, 1, 1.25},
  };
  for (const auto& [fine_modifier, held, notches, moved] : cases) {
    double db = 0;
    Harness screen([&](Ui& ui) {
      knob(ui, db,
           {.law = Law::linear(-18, 18), .wheel_step = 1.25, .fine = 0.2, .fine_modifier = fine_modifier});
    });
    screen.next_input().modifiers = held;
    screen.wheel({18, 18}, notches);
    EXPECT_DOUBLE_EQ(db, moved);

    // A turn that a slow frame takes after the key is let go.
    db = 0;
    screen.next_input().modifiers = {};
    // Only the event knows that the key was down, since the frame's modifiers are already empty.
    screen.next_input().events = {WheelEvent{{0, notches}, held}};
    screen.settle();
    EXPECT_DOUBLE_EQ(db, moved);
  }

  // Without a step of its own the wheel is left to the page around.
  double level = 5;
  float scrolled = 0;
  // The content is taller than the 100 points of the area, so there is somewhere to scroll to. The
  // knob sets no `wheel_step`, and the turn over it must reach the page with the level still at 5.
  Harness screen([&](Ui& ui) {
    scrolled = scroll_area(ui, "page", {.max_height = 100}, [&](Ui& page) {
                 knob(page, level, {.law = Law::linear(0, 10)});
                 page.space(400);
               }).offset.y;
  });
  screen.wheel({18, 18}, -1);
  EXPECT_EQ(level, 5);
  EXPECT_GT(scrolled, 0);

  // With Shift held as it turned, the wheel takes a page that scrolls both ways sideways.
  Vec2 offset;
  // The content exceeds the area in both directions, so either offset could change. The turn
  // itself is vertical, and shift alone sends it to x.
  Harness wide([&](Ui& ui) {
    offset =
        scroll_area(ui, "wide", {.horizontal = true, .max_width = 100, .max_height = 100}, [&](Ui& page) {
          page.take({400, 400});
        }).offset;
  });
  wide.settle();
  wide.next_input().events = {PointerMoved{{50, 50}}, WheelEvent{{0, -1}, shift}};
  wide.settle();
  EXPECT_GT(offset.x, 0);
  EXPECT_EQ(offset.y, 0);
}

TEST(ValueDrag, KeysStepWhileItHasTheKeyboard) {
  double value = 50;
  Harness screen([&](Ui& ui) {
    fader(ui, value,
          {.law = Law::linear(0, 100),
           .grab = Grab::follow,
           .key_step = 1,
           .fine = 0.1,
           .fine_modifier = shift});
    button(ui, "Elsewhere");
  });
  screen.press(Key::up);
  EXPECT_EQ(value, 50) << "before it has been pressed";
  // The click gives the fader the keyboard without changing the value, because the grab is follow.
  screen.click({14, 80});
  // The presses run in order, each starting from the value the one before left. A page key moves
  // ten key steps, and shift scales both kinds by 0.1: up gives 50.1, then page down takes off 10
  // * 0.1 and gives 49.1.
  const struct {
    Key key;
    Modifiers held;
    double value;
  } presses[] = {
      {Key::up, {}, 51},      {Key::right, {}, 52},     {Key::down, {}, 51},    {Key::left, {}, 50},
      {Key::page_up, {}, 60}, {Key::page_down, {}, 50}, {Key::up, shift, 50.1}, {Key::page_down, shift, 49.1},
  };
  for (const auto& [key, held, expected] : presses) {
    screen.press(key, held);
    EXPECT_DOUBLE_EQ(value, expected) << static_cast<int>(key);
  }
  // Pressing another control takes the keyboard away, so the next key leaves 49.1 as it is.
  screen.click("Elsewhere");
  screen.press(Key::up);
  EXPECT_DOUBLE_EQ(value, 49.1);
}

// A control of the pointer alone: a press moves it and leaves the keyboard to no one, and no key steps it or
// opens its typed entry.
TEST(ValueDrag, WithoutKeysAPressGivesItNoKeyboard) {
  double value = 50;
  std::string text;
  const Rect track{{0, 100}, {200, 128}};
  Harness screen([&](Ui& ui) {
    // The text field holds the keyboard first, so that the press on the track has a focus to take
    // away.
    ui.place({{0, 0}, {200, 24}}, [&](Ui& field) { text_field(field, text); });
    value_drag(
        ui, track, ui.id("level"), value,
        {.law = Law::linear(0, 100), .key_step = 1, .takes_keys = false, .parse = [](std::string_view) {
           return std::optional<double>(7);
         }});
  });
  screen.click({100, 12});
  ASSERT_TRUE(screen.ctx().is_typing());
  // The track is 200 points wide, so x = 50 is a quarter of the range, 25.
  screen.click({50, 114});
  EXPECT_EQ(value, 25) << "the press put it under the pointer";
  EXPECT_EQ(screen.ctx().focused(), Id{});
  for (const Key key : {Key::up, Key::page_up, Key::right, Key::enter}) {
    screen.press(key);
    EXPECT_EQ(value, 25) << static_cast<int>(key);
  }
  EXPECT_FALSE(screen.ctx().is_adjusting());
  EXPECT_FALSE(screen.ctx().is_typing()) << "Enter opened no typed entry";
}

TEST(ValueDrag, TypedEntryGoesThroughTheCallersFormatAndParser) {
  double db = -20;
  int changes = 0;
  // Accepted text still goes through the step: "-6.2 dB" loses its unit, parses as -6.2 and lands
  // on -6, the nearest multiple of 0.5.
  const ValueDrag drag{.law = Law::linear(-60, 12),
                       .grab = Grab::follow,
                       .step = 0.5,
                       .format = [](double value) { return fmt::format("{:.1f} dB", value); },
                       .parse = [](std::string_view text) -> std::optional<double> {
                         if (text.ends_with(" dB")) text.remove_suffix(3);
                         return parse_number<double>(text);
                       }};
  Harness screen([&](Ui& ui) { changes += fader(ui, db, drag).changed(); });
  screen.click({14, 80});
  screen.press(Key::enter);
  EXPECT_TRUE(screen.shows("-20.0 dB"));
  // Escape drops a good number and Enter drops a text that does not parse. Each round ends by
  // opening the entry again, so the last one leaves it open for the text typed after the loop.
  for (const auto& [typed, key] : {std::pair{"-6", Key::escape}, {"loud", Key::enter}}) {
    screen.type(typed);
    screen.press(key);
    EXPECT_EQ(db, -20) << typed;
    screen.click({14, 80});
    screen.press(Key::enter);
  }
  screen.type("-6.2 dB");
  screen.press(Key::enter);
  EXPECT_EQ(db, -6);
  // The dropped entries must not report a change; only the accepted one counts.
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(screen.shows("dB")) << "the field has gone";

  // A knob that types on a click, as a number box does.
  double q = 1;
  Harness knobs([&](Ui& ui) {
    knob(ui, q, {.law = Law::linear(0.3, 8), .click_to_type = true, .parse = [](std::string_view text) {
                   return parse_number<double>(text);
                 }});
  });
  // A single click opens the entry here, with no Enter before the typing.
  knobs.click({18, 18});
  knobs.type("2.5");
  knobs.press(Key::enter);
  EXPECT_EQ(q, 2.5);
}

}  // namespace
}  // namespace zov::gui
