/*
 * Tests sliders, draggable numbers, finding widgets by their text, and saving a frame as a
 * picture. As the drawing lambdas run, they write to local variables, which the tests compare
 * after sending input through a Harness.
 */
#include <gmock/gmock.h>

#include "zov_gui/gui.h"
#include "zov_gui/harness.h"
#include "zov_media/picture.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::gui {
namespace {

// The start value 13.37 lies outside the range 0 to 10 and off the step of 0.1, so any needless
// write would show, as 10 or as 13.4.
TEST(Slider, LeavesAValueAloneUntilTheUserChangesIt) {
  float gain = 13.37f;
  int changes = 0;
  Harness screen(
      [&](Ui& ui) { changes += slider(ui, gain, 0, 10, {.step = 0.1, .suffix = " dB"}).changed(); });
  // Accepting the text as it was shown must not write the rounded 13.4 back.
  screen.click("13.4 dB");
  screen.press(Key::enter);
  for (const auto& [typed, key] : {std::pair{"5", Key::escape}, {"loud", Key::enter}, {"nan", Key::enter}}) {
    screen.click("13.4 dB");
    screen.type(typed);
    screen.press(key);
  }
  EXPECT_EQ(gain, 13.37f);
  EXPECT_EQ(changes, 0);

  // A click elsewhere accepts the entry as Enter does: 2.26 is rounded to the step, 2.3.
  screen.click("13.4 dB");
  screen.type("2.26 dB");
  screen.click({600, 600});
  EXPECT_EQ(gain, 2.3f);
  screen.pointer_down({47, 13});
  // Time passes with the pointer held still. The press counts as one change and the typed entry as
  // the other, so holding must report none.
  screen.advance(1);
  EXPECT_EQ(gain, 3.1f);
  EXPECT_EQ(changes, 2);
}

TEST(DragValue, AddsUpSlowStepsAndUsesItsOwnFormatAndParser) {
  int key = 0;
  const Number number{.speed = 0.1,
                      .format = [](double value) { return std::string(1, static_cast<char>('A' + value)); },
                      .parse = [](std::string_view text) { return std::optional<double>(text.at(0) - 'A'); }};
  Harness screen([&](Ui& ui) { drag_value(ui, key, 0, 6, number); });
  screen.pointer_down({10, 10});
  // Fifteen moves of 2 points give 0.2 each, which an integer would lose if each were rounded
  // alone. Their sum is 30 * 0.1 = 3, shown as "D".
  for (float x = 12; x <= 40; x += 2) screen.hover({x, 10});
  screen.pointer_up();
  EXPECT_EQ(key, 3);
  screen.click("D");
  // "Z" parses as 25, which is held to the upper bound 6.
  screen.type("Z");
  screen.press(Key::enter);
  EXPECT_EQ(key, 6);
}

TEST(Widgets, AreReachedByTextOrTooltipEvenBelowTheFold) {
  bool checked = false;
  int language = 0;
  int saves = 0;
  Harness screen(
      [&](Ui& ui) {
        scroll_area(ui, "page", [&](Ui& page) {
          saves += button(page, "S", {.tooltip = "Save"}).clicked();
          page.space(900);
          collapsing(page, "More", [&](Ui& more) {
            checkbox(more, "Clock", checked);
            combo_box(more, "language", "Language", [&](Ui& list) {
              for (int i = 0; i < 40; ++i) choice(list, "No. " + std::to_string(i), language, i);
            });
          });
        });
      },
      {400, 300});
  // The checkbox cannot be found while its section is still closed.
  EXPECT_THROW(screen.click("Clock"), std::runtime_error);
  // The order matters: "More" opens the section that holds the next two, and "Language" opens the
  // list with "No. 33". "Save" is only a tooltip, at the top of the page that the earlier clicks
  // scrolled down.
  for (const char* text : {"More", "Clock", "Language", "No. 33", "Save"}) screen.click(text);
  EXPECT_TRUE(checked);
  EXPECT_EQ(language, 33);
  EXPECT_EQ(saves, 1);
  screen.click("Language");
  EXPECT_TRUE(screen.shows("No. 33")) << "a list opens at its current row";
}

TEST(Harness, SavesTheFrameAsAPng) {
  const test::TempFolder folder;
  Harness screen([](Ui& ui) { progress_bar(ui, 0.5f, {.height = 20, .fill = white}); }, {100, 20});
  screen.save_png(folder / "bar.png");
  const media::Picture picture = test::must(media::read_picture(folder / "bar.png"));
  // Reads the first of four bytes of a pixel in row 10, the middle of the bar. Half of 100 pixels
  // is filled, so column 49 is the last white one and column 50 the first in the idle colour.
  const auto red_at = [&](int x) { return picture.rgba[(10 * picture.width + x) * 4]; };
  EXPECT_EQ(red_at(49), 255);
  EXPECT_EQ(red_at(50), Style::dark().idle.fill.r);
}

}  // namespace
}  // namespace zov::gui
