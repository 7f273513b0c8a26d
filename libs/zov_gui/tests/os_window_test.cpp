/*
 * Tests extra system windows through the Harness, which stands in for the system and can refuse to
 * open one. A window exists for as long as the ui closure keeps asking for it by name, and its
 * content runs as a closure of its own. The tests follow that life through opening, commands,
 * input, refusal and closing. What shows() and click() look at depends on the window last chosen
 * with use_window().
 */
#include "zov_gui/os_window.h"

#include <gmock/gmock.h>

#include "zov_gui/gui.h"
#include "zov_gui/harness.h"

namespace zov::gui {
namespace {

// A lyrics window that a test opens and closes, and that falls back on a window inside the main one.
struct Lyrics {
  bool open = true;
  bool moving = false;  // its content asks for frames while it is open
  std::optional<ShownWindow> shown;
  int content_runs = 0;

  // Closing is done by no longer calling os_window, so shown keeps its last value after that. The
  // fallback doesn't add to content_runs, which lets a test tell the window's own content from the
  // copy drawn inside the main window.
  void show(Ui& ui) {
    Context& ctx = ui.ctx();
    label(ui, "main");
    if (!open) return;
    shown = os_window(ctx, "lyrics", {.kind = "lyrics screen", .title = "เนื้อร้อง", .size = {400, 240}},
                      [&](Ui& inside) {
                        ++content_runs;
                        label(inside, "la la");
                        if (moving) ctx.request_repaint(0.02);
                      });
    if (shown->failure)
      window(ctx, "lyrics inside", {.title = "เนื้อร้อง"}, [&](Ui& inside) { label(inside, "la la"); });
  }
};

// The name has to match the one given to os_window in show(), as the id made from it is how the
// tests find the window.
const OsWindow lyrics_window(Id("lyrics"));

TEST(OsWindow, OpensWithItsOwnScreenHandleAndCommandsAndClosesWhenNoLongerAsked) {
  Lyrics lyrics;
  Harness screen([&](Ui& ui) { lyrics.show(ui); });
  screen.settle();
  ASSERT_TRUE(lyrics.shown);
  EXPECT_FALSE(lyrics.shown->failure);
  EXPECT_NE(lyrics.shown->native_handle, 0u);
  const ExtraWindow* window = screen.output().window(lyrics_window);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->options.title, "เนื้อร้อง");
  // Until use_window() is called the search covers the main window, so the lyrics must not be
  // found there.
  EXPECT_FALSE(screen.shows("la la"));
  screen.use_window(lyrics_window);
  EXPECT_TRUE(screen.shows("la la"));
  EXPECT_FALSE(screen.shows("main"));

  screen.ctx().send(lyrics_window, command::Fullscreen{});
  screen.step();
  EXPECT_EQ(screen.take_commands().size(), 1u);

  lyrics.open = false;
  screen.settle();
  EXPECT_TRUE(screen.output().windows.empty());
  // The harness still points at the closed window, so the search throws instead of answering
  // false.
  EXPECT_THROW(screen.shows("la la"), std::runtime_error);
}

TEST(OsWindow, OneThatTheSystemRefusesIsReportedAndDrawnInsideTheMainWindow) {
  Lyrics lyrics;
  Harness screen([&](Ui& ui) { lyrics.show(ui); });
  // The refusal is set up before the first frame, so the very first request for the window meets
  // it.
  screen.refuse_window(lyrics_window, "no more windows");
  screen.settle();
  ASSERT_TRUE(lyrics.shown && lyrics.shown->failure);
  EXPECT_EQ(lyrics.shown->failure->kind, "lyrics screen");
  EXPECT_EQ(lyrics.shown->failure->reason, "no more windows");
  EXPECT_EQ(lyrics.shown->native_handle, 0u);
  EXPECT_TRUE(screen.output().windows.empty());
  EXPECT_TRUE(screen.shows("la la"));  // in the main window

  // It is not tried again in every frame, and its content no longer runs.
  const int runs = lyrics.content_runs;
  screen.advance(1);
  EXPECT_EQ(lyrics.content_runs, runs);
  EXPECT_FALSE(screen.output().repaint_after);
}

TEST(OsWindow, AsksForNoFramesOnceClosedOrRefused) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "closed");
    Lyrics lyrics{.moving = true};
    Harness screen([&](Ui& ui) { lyrics.show(ui); });
    if (refused) screen.refuse_window(lyrics_window, "no");
    screen.settle();
    screen.step();
    // The request for frames is made inside the window's content. A refused window doesn't run
    // that content, so only the open one leaves a repaint pending.
    EXPECT_EQ(screen.output().repaint_after.has_value(), !refused);

    lyrics.open = false;
    // Two frames pass before the check, so a request still pending in the first frame after
    // closing doesn't fail the test.
    screen.step();
    screen.step();
    EXPECT_FALSE(screen.output().repaint_after);
  }
}

TEST(OsWindow, EachOfSeveralHasItsOwnInput) {
  std::vector<std::string> clicked;
  Harness screen([&](Ui& ui) {
    for (const std::string_view name : {"left", "right"}) {
      os_window(ui.ctx(), name, {.title = std::string(name)}, [&](Ui& inside) {
        if (button(inside, "Press").clicked()) clicked.emplace_back(name);
      });
    }
  });
  screen.settle();
  EXPECT_EQ(screen.output().windows.size(), 2u);
  screen.use_window(OsWindow(Id("right")));
  // Both buttons have the same text, so only the window in use tells them apart. Clicking right
  // before left makes the expected order differ from the order in which the windows are declared.
  screen.click("Press");
  screen.use_window(OsWindow(Id("left")));
  screen.click("Press");
  EXPECT_THAT(clicked, ::testing::ElementsAre("right", "left"));
}

}  // namespace
}  // namespace zov::gui
