/*
 * Checks controls by what a user does to them and what comes out: modal windows, hover texts on
 * disabled controls, chips and the equaliser graph. The controls write straight into the tests'
 * variables, and the counters add up clicked() or changed() over the frames. Positions on a graph
 * are worked out with graph_point from the plot rectangle of the last frame, so the screen must be
 * settled before the first one is taken.
 */
#include <gmock/gmock.h>

#include "zov_gui/gui.h"
#include "zov_gui/harness.h"

namespace zov::gui {
namespace {

TEST(Modal, TakesAllInputAndClosesOnEscapeOrABackdropClick) {
  bool open = true;
  int beneath = 0;
  int inside = 0;
  std::string name;
  Harness screen([&](Ui& ui) {
    beneath += button(ui, "Beneath").clicked();
    // Takes the flag by reference and sets it to false when it closes, so the test opens the modal
    // again by setting it.
    modal(ui.ctx(), "ask", open, [&](Ui& body) {
      label(body, "Delete the set list?");
      inside += button(body, "Keep").clicked();
      text_field(body, name, {.hint = "Name"});
    });
  });
  screen.click("Keep");
  screen.click("Delete the set list?");
  EXPECT_EQ(inside, 1);
  EXPECT_TRUE(open) << "a click on the frame is not one on the backdrop";

  // The button lies under the backdrop: the click closes the modal and is not passed on.
  screen.click("Beneath");
  EXPECT_EQ(beneath, 0);
  EXPECT_FALSE(open);
  EXPECT_FALSE(screen.shows("Keep"));

  open = true;
  screen.click("Name");
  screen.type("Friday");
  // The focused field takes the first Escape, and the modal gets the second.
  screen.press(Key::escape);
  EXPECT_TRUE(open) << "that Escape only left the field";
  screen.press(Key::escape);
  EXPECT_FALSE(open);
  screen.click("Beneath");
  EXPECT_EQ(beneath, 1);
}

TEST(Tooltip, ShowsOnDisabledControlsWhichIgnoreThePointer) {
  bool asio = false;
  double level = 3;
  Harness screen([&](Ui& ui) {
    ui.enabled_if(false, [&](Ui& off) {
      toggle_chip(off, "ASIO", asio, {.tooltip = "This build has no ASIO"});
      knob(off, level, {.law = Law::linear(0, 10), .wheel_step = 1}).tooltip("The mix is locked");
    });
  });
  screen.click("ASIO");
  screen.advance(1);
  EXPECT_TRUE(screen.shows("This build has no ASIO"));
  EXPECT_FALSE(asio);
  // The knob is found by its hover text while the pointer still rests on the chip.
  const Rect knob_rect = screen.rect_of("The mix is locked");
  screen.wheel(knob_rect.center(), 2);
  screen.advance(1);
  EXPECT_TRUE(screen.shows("The mix is locked"));
  EXPECT_EQ(level, 3);
}

TEST(Chip, IsLitWhileOnAndChangesOnlyWhatItShows) {
  enum class Kit { rock, jazz };
  Kit kit = Kit::rock;
  bool split = false;
  int changes = 0;
  Harness screen([&](Ui& ui) {
    ui.row([&](Ui& row) {
      changes += choice_chip(row, "Rock", kit, Kit::rock).changed();
      changes += choice_chip(row, "Jazz", kit, Kit::jazz).changed();
      changes += toggle_chip(row, "Split", split).changed();
    });
  });
  // Rock is already chosen, so this click is no change; the two that follow make the count 2.
  screen.click("Rock");
  EXPECT_EQ(changes, 0);
  screen.click("Jazz");
  screen.click("Split");
  EXPECT_EQ(kit, Kit::jazz);
  EXPECT_TRUE(split);
  EXPECT_EQ(changes, 2);

  // Moves the pointer off the chips so that no hover colour gets into the picture.
  screen.hover({600, 600});
  const Image picture = screen.render();
  const auto fill_of = [&](const char* text) {
    const Rect chip = screen.rect_of(text);
    // Reads a pixel 4 left of the text and 6 above its middle, inside the chip's fill but clear of
    // the letters.
    return picture.at(static_cast<int>(chip.left()) - 4, static_cast<int>(chip.center().y) - 6);
  };
  const Style& style = screen.ctx().style();
  EXPECT_EQ(fill_of("Rock"), style.chip.fill);
  EXPECT_EQ(fill_of("Jazz"), style.chip_on.fill);
  EXPECT_EQ(fill_of("Split"), style.chip_on.fill);
}

class EqGraph : public ::testing::Test {
 protected:
  static constexpr double hz_lines[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
  static constexpr double db_lines[] = {-6, 0, 6};

  // Uses the plot as the last frame left it and the dot's present values, so it follows a dot that
  // has been dragged.
  Vec2 dot_at(std::size_t index) { return graph_point(graph(), plot, dots[index].hz, dots[index].db); }

  Graph graph() const {
    return {.size = {400, 200}, .range_db = 12, .hz_lines = hz_lines, .db_lines = db_lines, .locked = locked};
  }

  std::array<GraphDot, 2> dots{{{.hz = 200, .lowest_hz = 40, .highest_hz = 800}, {.hz = 5000, .db = 3}}};
  bool locked = false;
  int changes = 0;
  Rect plot;
  // Declared last, since its closure uses every other member. The space above the plot leaves room
  // to drag out over its top edge.
  Harness screen{[this](Ui& ui) {
    ui.space(60);
    const Response response = eq_graph(ui, dots, graph());
    plot = response.rect;
    changes += response.changed();
  }};
};

TEST_F(EqGraph, DraggingADotFollowsThePointerWithinItsRangeAndSteps) {
  screen.settle();
  // Ends outside the plot, so both values stop at their limits: the dot's own 800 Hz and the
  // graph's 12 dB.
  screen.drag(dot_at(0), plot.right_top() + Vec2{40, -40});
  EXPECT_EQ(dots[0].hz, 800);
  EXPECT_EQ(dots[0].db, 12);

  // An eighth of the half height above the middle is 1.5 dB, and 1.4 rounds to it.
  screen.drag(dot_at(0), {plot.center().x, plot.center().y - plot.height() / 16});
  EXPECT_EQ(dots[0].db, 1.5);
  // The level goes by steps but the frequency does not: it is the one right under the pointer.
  EXPECT_NEAR(dots[0].hz, graph_hz(graph(), plot, plot.center().x), 1e-9);
  // The full height spans 24 dB, from -12 to 12, so this is 1.4 dB above the middle. Left of the
  // plot, the frequency stops at the dot's lowest, 40 Hz.
  screen.drag(dot_at(0), {plot.left() - 30, plot.center().y - plot.height() * 1.4f / 24});
  EXPECT_EQ(dots[0].hz, 40);
  EXPECT_EQ(dots[0].db, 1.5);

  screen.hover(dot_at(1));
  EXPECT_TRUE(screen.shows("5.0k Hz  +3.0 dB"));
  screen.double_click(dot_at(1));
  EXPECT_EQ(dots[1].db, 0);
  EXPECT_EQ(dots[1].hz, 5000);
  // Three drags and one reset make at least four changes; a drag may report more than one.
  EXPECT_GE(changes, 4);
}

TEST_F(EqGraph, ALockedGraphKeepsItsDots) {
  locked = true;
  screen.settle();
  screen.drag(dot_at(1), plot.center());
  screen.double_click(dot_at(1));
  EXPECT_EQ(dots[1].hz, 5000);
  EXPECT_EQ(dots[1].db, 3);
  EXPECT_EQ(changes, 0);
}

TEST(EqGraphs, SideBySideHaveDotsOfTheirOwn) {
  std::array<std::array<GraphDot, 1>, 2> dots{};
  std::array<Rect, 2> plots;
  Harness screen([&](Ui& ui) {
    ui.columns(2, [&](Ui& column, int index) {
      const auto i = static_cast<std::size_t>(index);
      plots[i] = eq_graph(column, dots[i], {.size = {300, 150}}).rect;
    });
  });
  screen.settle();
  // Has the same size as the graphs in the columns, so that graph_point finds the dot of the right
  // one.
  const Graph graph{.size = {300, 150}};
  screen.drag(graph_point(graph, plots[1], 1000, 0), plots[1].center() + Vec2{0, -40});
  EXPECT_EQ(dots[0][0].db, 0);
  EXPECT_GT(dots[1][0].db, 0);
}

// Every frequency label shows where the plot is wide enough; in a narrower one those that would meet the one
// before them or run out of the plot are left out, and the rest stand apart inside it.
TEST(EqGraphs, ShowTheFrequencyLabelsThatFitApart) {
  static constexpr double hz_lines[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
  for (const float width : {400.0f, 200.0f, 122.0f, 80.0f}) {
    Rect plot;
    Harness screen([&](Ui& ui) {
      std::array<GraphDot, 1> dots{};
      plot = eq_graph(ui, dots, {.size = {width, 120}, .min_width = 60, .hz_lines = hz_lines}).rect;
    });
    screen.settle();
    std::vector<Rect> shown;
    for (const std::string& text : screen.texts()) {
      // Picks the frequency labels out of all the texts on the screen, in the order in which they
      // are drawn.
      if (std::ranges::any_of(hz_lines, [&](double hz) { return frequency_label(hz) == text; }))
        shown.push_back(screen.rect_of(text));
    }
    if (width == 400) {
      EXPECT_EQ(shown.size(), std::size(hz_lines));
    }
    EXPECT_GE(shown.size(), 3u) << width;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_GE(shown[i].left(), plot.left()) << width;
      EXPECT_LE(shown[i].right(), plot.right()) << width;
      if (i > 0) {
        // The labels run from low to high, so comparing neighbours is enough to show that none
        // overlap.
        EXPECT_GT(shown[i].left(), shown[i - 1].right()) << width << ", label " << i;
      }
    }
  }
}

TEST(FrequencyLabel, WritesHertzWholeAndKilohertzWithOneDecimal) {
  EXPECT_EQ(frequency_label(50), "50");
  EXPECT_EQ(frequency_label(500), "500");
  EXPECT_EQ(frequency_label(1000), "1.0k");
  EXPECT_EQ(frequency_label(2500), "2.5k");
  EXPECT_EQ(frequency_label(10000), "10.0k");
}

}  // namespace
}  // namespace zov::gui
