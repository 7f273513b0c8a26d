/*
 * Drives windows, anchored areas, scroll lists, menus and hover texts on a simulated screen and
 * compares where they stand and what they show. A Harness takes a closure that builds the
 * interface anew for a frame; the tests feed it drags, clicks, wheel turns and keys, then read
 * rectangles and texts back. The closures capture variables by reference, so a changed variable
 * shows up when the next frame is built, after a step, a settle or further input.
 */
#include <gmock/gmock.h>

#include "zov_gui/gui.h"
#include "zov_gui/harness.h"

namespace zov::gui {
namespace {

using ::testing::ElementsAre;

TEST(Window, IsMovedByItsBodyResizedClosedAndReopenedInPlace) {
  bool open = true;
  const auto root = [&](Ui& ui) {
    const Window options{.title = "Mixer",
                         .open = &open,
                         .default_pos = Vec2{50, 50},
                         .default_size = {200, 150},
                         .min_size = {120, 60},
                         .fill_height = true};
    if (open) window(ui.ctx(), "mixer", options, [](Ui& body) { label(body, "Level"); });
  };
  Harness screen(root);
  // A press in the body moves the window by the pointer's own (100, 20), from (50, 50) to (150,
  // 70).
  screen.drag({150, 150}, {250, 170});
  EXPECT_EQ(screen.ctx().area_rect("mixer"), Rect::sized({150, 70}, {200, 150}));
  // The corner now lies at (150 + 200, 70 + 150) = (350, 220). This drag adds 50 to the width and
  // would take 200 off a height of 150, so the height stops at its lower limit. The next drag
  // pulls the left edge out by 10: the width becomes 200 + 50 + 10 = 260.
  screen.drag({350, 220}, {400, 20});
  screen.drag({150, 100}, {140, 100});
  const Rect left_at = *screen.ctx().area_rect("mixer");
  EXPECT_EQ(left_at.min, (Vec2{140, 70}));
  EXPECT_EQ(left_at.width(), 260);
  EXPECT_LT(left_at.height(), 100);
  screen.click(left_at.right_top() + Vec2{-24, 24});
  EXPECT_FALSE(screen.shows("Level"));

  // Both harnesses share this variable, and the close button has just set it to false.
  open = true;
  Harness next_run(root);
  // Lines that cannot be read, here a word and a line with a nan, must not cost the valid places
  // after them.
  next_run.ctx().restore_window_places("damaged\n1 nan 2 3 4\n" + screen.ctx().window_places());
  next_run.settle();
  EXPECT_EQ(next_run.ctx().area_rect("mixer"), left_at);
}

TEST(Window, GrowsToFitStaysOnScreenAndComesUpWhenClicked) {
  int root_clicks = 0;
  Harness screen(
      [&](Ui& ui) {
        root_clicks += ui.interact(ui.max_rect(), Sense::click).clicked();
        // The place lies off the 600-wide screen and the size is too small for the content. The
        // 276 by 76 taken inside comes to 300 by 100 with 12 on each side, and the window moves
        // left to 600 - 300 = 300 to show whole.
        window(ui.ctx(), "a", {.default_pos = Vec2{900, 0}, .default_size = {100, 50}}, [](Ui& body) {
          body.take({276, 76});
        });
        window(ui.ctx(), "b", {.default_pos = Vec2{100, 50}}, [](Ui& body) { body.take({10, 76}); });
        // Covers the whole screen above both windows, so each click below also checks that it lets
        // the pointer through.
        area(ui.ctx(), "toast", {.order = Order::top, .click_through = true}, [](Ui& body) {
          body.take({600, 400});
        });
      },
      {600, 400});
  // Hits window a, which spans 300 to 600 across. The click moves a behind b in the list, which
  // runs from the bottom up, and does not reach the root.
  screen.click({590, 90});
  const auto windows = screen.ctx().visible_layers(Order::middle);
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[1].layer.id, Id("a"));
  EXPECT_EQ(windows[1].rect, Rect::sized({300, 0}, {300, 100}));
  EXPECT_EQ(root_clicks, 0);
  screen.click({20, 390});
  EXPECT_EQ(root_clicks, 1);
}

// A window at its first place, sized from the screen, takes the first place of each new screen size; one
// that the user has sized keeps its size, as far as the screen leaves room for it.
TEST(Window, AtItsFirstPlaceFitsTheScreenAsItChanges) {
  const auto root = [](Ui& ui) {
    const Rect screen = ui.ctx().screen();
    const Vec2 size{screen.width() - 32, 0.6f * screen.height()};
    window(ui.ctx(), "mixer", {.default_pos = Vec2{16, 8}, .default_size = size, .fill_height = true},
           [](Ui& body) { label(body, "Level"); });
  };
  Harness screen(root, {1920, 1080});
  screen.settle();
  EXPECT_EQ(screen.ctx().area_rect("mixer"), Rect::sized({16, 8}, {1888, 648}));
  // Until the user sizes the window it follows the options: 868 by 336 on the first screen, 1248
  // by 468 on the second.
  for (const Vec2 size : {Vec2{900, 560}, Vec2{1280, 780}}) {
    screen.next_input().window.size = size;
    screen.settle();
    EXPECT_EQ(screen.ctx().area_rect("mixer"), Rect::sized({16, 8}, {size.x - 32, 0.6f * size.y}));
  }

  const Rect before = *screen.ctx().area_rect("mixer");
  // Pulls the corner in by (100, 50), from 1248 by 468 to 1148 by 418. That size is now the
  // user's, so the large screen must not bring back 1888 by 648.
  screen.drag(before.max - Vec2{2, 2}, before.max - Vec2{102, 52});
  const Rect sized = *screen.ctx().area_rect("mixer");
  EXPECT_EQ(sized.size(), before.size() - Vec2(100, 50));
  screen.next_input().window.size = {1920, 1080};
  screen.settle();
  EXPECT_EQ(*screen.ctx().area_rect("mixer"), sized);
}

TEST(Area, IsAnchoredByItsContentAndNeverSeenInTheWrongPlace) {
  std::string text = "A rather long message";
  Harness screen(
      [&](Ui& ui) {
        area(ui.ctx(), "toast", {.anchor = Anchor::right_bottom, .offset = {-8, -80}},
             [&](Ui& body) { label(body, text); });
      },
      {600, 400});
  // The place depends on the size of the content, which the first frame has yet to measure; the
  // text stays hidden until then.
  screen.step();
  EXPECT_FALSE(screen.shows(text));
  for (const char* next : {"A rather long message", "Short", "A longer message than either of those"}) {
    text = next;
    screen.settle();
    // The corner belongs at (600 - 8, 400 - 80) = (592, 320) for each text. The height check
    // catches a longer text that is wrapped into the width left by a shorter one.
    EXPECT_LT(distance(screen.rect_of(text).max, {592, 320}), 0.2) << text;
    EXPECT_LT(screen.rect_of(text).height(), 30) << text;
  }
}

TEST(Scroll, BuildsOnlyTheRowsInViewOfAVeryLongList) {
  Rows rows{.count = 100'000, .height = 30, .gap = 0};
  int built = 0;
  Harness screen(
      [&](Ui& ui) {
        // Starts again in each frame, so the count is that of the last frame built.
        built = 0;
        scroll_rows(ui, "songs", rows, [&](Ui& row, std::size_t index) {
          ++built;
          label(row, "#" + std::to_string(index) + ".");
        });
        // A request to reveal holds for one frame; left set, it would be passed on again while the
        // bar is dragged.
        rows.reveal.reset();
      },
      {300, 300});
  // Three notches of 50 points make 150, which is five rows of 30.
  screen.wheel({100, 100}, -3);
  EXPECT_EQ(screen.texts().front(), "#5.");
  rows.reveal = 77'777;
  screen.settle();
  // The row comes in from below and stops at the lower edge, at 300 - 30 = 270.
  EXPECT_EQ(screen.rect_of("#77777.").top(), 270);
  // Starts on the bar at the right edge and ends far below the window, which must stop at the last
  // row. The view holds ten rows of 30, or parts of eleven.
  screen.drag({295, 100}, {295, 900});
  EXPECT_EQ(screen.texts().back(), "#99999.");
  EXPECT_LE(built, 11);
  // The offset still belongs to the long list and must come back within the two rows left.
  rows.count = 2;
  screen.step();
  EXPECT_THAT(screen.texts(), ElementsAre("#0.", "#1."));
}

TEST(Scroll, SticksToTheBottomUntilTheUserLeavesItAndYieldsTheWheel) {
  float height = 500;
  bool knob_takes_wheel = false;
  Scrolled seen;
  Harness screen(
      [&](Ui& ui) {
        seen = scroll_area(ui, "log", {.stick_to_bottom = true}, [&](Ui& log) {
          if (log.allocate({100, height}).hovered() && knob_takes_wheel) log.input().consume_wheel();
        });
      },
      {300, 300});
  screen.settle();
  height = 600;
  screen.settle();
  EXPECT_EQ(seen.offset.y, 300);
  // One notch up takes the offset from 300 to 250 and lets go of the bottom, so growth to 700 does
  // not pull it to 400. The second notch is consumed by the content; otherwise the offset would be
  // 200.
  screen.wheel({50, 50}, 1);
  height = 700;
  knob_takes_wheel = true;
  screen.wheel({50, 50}, 1);
  EXPECT_EQ(seen.offset.y, 250);
}

class Menus : public ::testing::Test {
 protected:
  void entry(Ui& ui, const char* text, const Button& options = {}) {
    if (button(ui, text, options).clicked()) log.emplace_back(text);
  }

  void main_menu(Ui& menu) {
    entry(menu, "Play", {.shortcut = "Space"});
    entry(menu, "Locked", {.tooltip = "Show mode is on", .enabled = false});
    slider(menu, volume, 0, 100);
    submenu(menu, "Sound",
            [&](Ui& sound) { submenu(sound, "Drums", [&](Ui& drums) { entry(drums, "Rock"); }); });
    combo_box(menu, "key", "Key", [&](Ui& list) {
      // This row is laid out and painted by hand, so it has to report its own click.
      const Response row = list.allocate({60, 24}, Sense::click);
      list.painter().text(row.rect.center(), Anchor::center, "Minor", 14, white);
      if (row.clicked()) log.emplace_back("Minor");
    });
  }

  std::vector<std::string> log;
  int volume = 0;
  // Declared after the log and the volume because its closure uses both. The label has a menu of
  // its own inside a frame that has another.
  Harness screen{[this](Ui& ui) {
                   ui.frame({.fill_width = true}, [&](Ui& stage) {
                       label(stage, "Version").context_menu([&](Ui& menu) { entry(menu, "Update"); });
                       entry(stage, "Stop");
                       stage.take({1, 500});
                     }).context_menu([&](Ui& menu) { main_menu(menu); });
                 },
                 {800, 560}};
};

TEST_F(Menus, NestedMenusOpenByHoverStayOnScreenAndCloseTogether) {
  // So near the corner of an 800 by 560 screen, each menu has to be shifted or turned to fit.
  screen.right_click({795, 555});
  screen.hover("Sound");
  screen.hover("Drums");
  for (const char* text : {"Space", "Key", "Drums", "Rock"}) {
    EXPECT_TRUE(screen.ctx().screen().shrink(6).contains(screen.rect_of(text))) << text;
  }
  screen.click("Rock");
  EXPECT_THAT(log, ElementsAre("Rock"));
  EXPECT_FALSE(screen.ctx().is_menu_open());
}

TEST_F(Menus, SlidersListsAndDisabledEntriesLeaveItOpen) {
  screen.right_click({300, 100});
  screen.click("Locked");
  screen.advance(1);
  EXPECT_TRUE(screen.shows("Show mode is on"));
  // The drag is reckoned from the slider's value text and let go far outside the menu, which must
  // neither stop it nor close the menu.
  screen.drag(screen.rect_of("0").center() - Vec2{100, 0}, {790, 20});
  screen.hover("Sound");
  screen.hover("Play");
  screen.advance(1);
  EXPECT_FALSE(screen.shows("Drums"));
  screen.click("Key");
  screen.click("Minor");
  EXPECT_FALSE(screen.shows("Minor"));
  EXPECT_TRUE(screen.shows("Play"));
  EXPECT_EQ(volume, 100);
  EXPECT_THAT(log, ElementsAre("Minor"));
}

TEST_F(Menus, TheInnerOwnerWinsAndAClickOutsideOnlyCloses) {
  screen.right_click("Version");
  EXPECT_THAT(screen.texts(), ElementsAre("Version", "Stop", "Update"));
  screen.right_click({300, 100});
  EXPECT_TRUE(screen.shows("Play"));
  // While a menu is open, a click on a button outside it is spent on closing the menu, so nothing
  // is logged.
  screen.click("Stop");
  EXPECT_FALSE(screen.ctx().is_menu_open());
  EXPECT_TRUE(log.empty());
  screen.right_click({300, 100});
  screen.press(Key::escape);
  EXPECT_FALSE(screen.shows("Play"));
}

// Escape takes back one menu at a time, the innermost first, wherever the pointer rests; the entry under the
// pointer does not open its submenu again until the pointer leaves it, but a click does.
TEST_F(Menus, EscapeClosesTheInnermostMenuFirst) {
  screen.right_click({300, 100});
  screen.hover("Sound");
  screen.hover("Drums");
  screen.press(Key::escape);
  // Gives a resting pointer time to open the submenu again, which must not happen.
  screen.advance(1);
  EXPECT_FALSE(screen.shows("Rock"));
  EXPECT_TRUE(screen.shows("Drums"));
  screen.press(Key::escape);
  screen.advance(1);
  EXPECT_FALSE(screen.shows("Drums"));
  EXPECT_TRUE(screen.shows("Play"));
  screen.click("Sound");
  EXPECT_TRUE(screen.shows("Drums"));
  // Leaving the entry ends the block that Escape put on it, so hovering opens the submenus again.
  screen.hover("Play");
  screen.hover("Sound");
  screen.hover("Drums");
  screen.hover("Rock");
  for (const char* gone : {"Rock", "Drums", "Play"}) {
    screen.press(Key::escape);
    EXPECT_FALSE(screen.shows(gone)) << gone;
  }
  EXPECT_FALSE(screen.ctx().is_menu_open());
}

// A submenu stands beside its parent on the side where it fits. Where it fits on neither, the parent makes
// room for it, and only a screen too narrow for the two lets them meet. The parent is 300 wide, the
// submenu 340.
TEST(Submenu, OpensBesideItsParentNeverOverIt) {
  struct Case {
    const char* name;
    float screen_width;
    float pointer_x;
    bool to_the_right;
    bool beside;
  };
  // With the parent opening at the pointer, the third case leaves 320 on the right and 280 on the
  // left, both short of 340; the fourth has them the other way round. In the last, 300 + 340 = 640
  // cannot fit into 600.
  const Case cases[] = {
      {"fits right", 900, 20, true, true},
      {"fits only left", 900, 880, false, true},
      {"fits neither, more room right", 900, 280, true, true},
      {"fits neither, more room left", 900, 320, false, true},
      {"screen too narrow for both", 600, 130, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Marks the whole width of a menu by growing its entry by the frame's padding. The parent
    // marks first, so it comes first in the list read back.
    const auto frame_of = [](Ui& menu, const Response& entry) {
      menu.mark("menu", entry.rect.expand(menu.style().menu_frame().padding));
    };
    Harness screen(
        [&](Ui& ui) {
          const auto stage = ui.frame({.fill_width = true}, [](Ui& inside) { inside.take({1, 400}); });
          stage.context_menu({.min_width = 300}, [&](Ui& menu) {
            frame_of(menu, button(menu, "Play"));
            submenu(menu, "Sound", {.min_width = 340},
                    [&](Ui& sound) { frame_of(sound, button(sound, "Drums")); });
          });
        },
        {c.screen_width, 500});
    screen.right_click({c.pointer_x, 50});
    screen.hover("Sound");
    const std::vector<Rect> menus = screen.marked("menu");
    ASSERT_EQ(menus.size(), 2);
    const Rect parent = menus[0];
    const Rect sub = menus[1];
    EXPECT_TRUE(screen.ctx().screen().contains(parent));
    EXPECT_TRUE(screen.ctx().screen().contains(sub));
    EXPECT_EQ(sub.center().x > parent.center().x, c.to_the_right);
    // Two rectangles that stand apart or just touch have an intersection without positive width.
    EXPECT_EQ(sub.intersect(parent).width() <= 0, c.beside)
        << parent.left() << " to " << parent.right() << ", " << sub.left() << " to " << sub.right();
    // The pointer still rests on the entry or in the submenu, which stays open.
    screen.advance(1);
    EXPECT_TRUE(screen.shows("Drums"));
  }
}

TEST(Tooltip, WaitsForThePointerToRestAndBelongsToTheInnerWidget) {
  Harness screen([](Ui& ui) {
    ui.row([](Ui& row) {
        button(row, "M").tooltip("Mute");
        label(row, "Bass");
      }).tooltip("Strip");
  });
  screen.hover("M");
  EXPECT_FALSE(screen.shows("Mute"));
  // The frame asks to be repainted when the hover text is due, so waiting exactly that long must
  // show it.
  screen.advance(*screen.output().repaint_after);
  EXPECT_THAT(screen.texts(), ElementsAre("M", "Bass", "Mute"));
  EXPECT_FALSE(screen.output().repaint_after);
  // With one hover text already up, the next appears without a wait. The label has none, so the
  // row's is shown.
  screen.hover("Bass");
  EXPECT_THAT(screen.texts(), ElementsAre("M", "Bass", "Strip"));
}

// A notice that keeps hover texts off is never covered by one: the hover text goes below its button, above
// it, or beside it, whichever meets no such notice; elsewhere it stands where it always does.
TEST(Tooltip, NeverMeetsAnAreaThatKeepsThemOff) {
  struct Case {
    Anchor notice;
    Vec2 button;
    bool kept_off;
  };
  const Case cases[] = {
      {Anchor::right_bottom, {700, 560}, true},  // at the foot, where it would stand above the button
      {Anchor::right_top, {700, 20}, true},      // at the top, where it would stand below it
      {Anchor::right_bottom, {700, 560}, false},
  };
  for (const auto& [corner, at, kept_off] : cases) {
    Harness screen(
        [&](Ui& ui) {
          ui.place(Rect::sized(at, {60, 24}), [](Ui& place) {
            button(place, "Lock")
                .tooltip("Show mode is on: the risky controls are locked; click to leave it");
          });
          // Puts the notice where the hover text would go: its bottom at 600 - 40 = 560, the top
          // of the low button, or its top at 50, just under the high button, which ends at 44.
          const Vec2 inward{0, corner == Anchor::right_top ? 50.0f : -40.0f};
          area(ui.ctx(), "notice",
               {.order = Order::tooltip,
                .anchor = corner,
                .offset = inward,
                .min_width = 400,
                .click_through = true,
                .keeps_tooltips_off = kept_off},
               [](Ui& notice) { label(notice, "Show mode is on: risky buttons are locked"); });
        },
        {800, 600});
    screen.hover("Lock");
    screen.advance(1);
    const auto notice = screen.ctx().area_rect(Id("notice"));
    const auto tip = screen.ctx().area_rect(Id("tooltip"));
    ASSERT_TRUE(notice && tip);
    // The case without the flag proves that the two do compete for the same place.
    EXPECT_EQ(tip->intersects(*notice), !kept_off)
        << at.y << ": " << tip->left() << " " << tip->top() << " " << tip->right() << " " << tip->bottom()
        << " / " << notice->left() << " " << notice->top() << " " << notice->right() << " "
        << notice->bottom();
    EXPECT_FALSE(tip->intersects(screen.rect_of("Lock"))) << at.y;
    EXPECT_TRUE(screen.ctx().screen().contains(*tip)) << at.y;
  }
}

}  // namespace
}  // namespace zov::gui
