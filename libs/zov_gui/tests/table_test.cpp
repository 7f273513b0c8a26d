/*
 * Checks how a table shares out its width, builds only rows in view, sorts, selects and opens row
 * menus. The width rules are tested as plain numbers; the rest runs a real table of 1000 rows in a
 * harness. There, show() builds the frame from the fixture's sort and selection and writes back
 * what the table reports, so a click changes the state that a later frame is drawn from. Tests
 * drive the harness with clicks, the wheel or raw events, then read those same fields.
 */
#include "zov_gui/table.h"

#include <gmock/gmock.h>

#include "zov_gui/harness.h"
#include "zov_gui/widgets.h"

namespace zov::gui {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Pointwise;

TEST(TableColumns, ShareTheWidthAsTheyAreSized) {
  using C = TableColumn;
  struct Case {
    const char* what;
    std::vector<TableColumn> columns;
    float width;
    // The widest content of each column, read for the columns that fit theirs; it stays empty
    // where a case has none.
    std::vector<float> fitted;
    std::vector<float> expected;
  };
  // In the first case 500 - 100 leaves 400, shared 1:3 as 100 and 300. In the second the bound
  // cuts 120 to 80, and 300 - 80 - 40 leaves 180. In the third the equal shares of 200 would be
  // 100 each, but one column keeps 150 and the other gets 50. In the last the widths add up to 120
  // in a room of 50: fixed and least widths are kept even when they overflow.
  const Case cases[] = {
      {"fixed, then fractions by weight",
       {C::fixed("", 100), C::fraction("", 1), C::fraction("", 3)},
       500,
       {},
       {100, 100, 300}},
      {"fitted within its bound",
       {C::fit("", 80), C::fit(""), C::fraction("")},
       300,
       {120, 40, 0},
       {80, 40, 180}},
      {"a fraction keeps its least width",
       {C::fixed("", 200), C::fraction("", 1, 150), C::fraction("", 1)},
       400,
       {},
       {200, 150, 50}},
      {"no room left", {C::fixed("", 100), C::fraction("", 1, 20), C::fraction("")}, 50, {}, {100, 20, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_THAT(column_widths(test.columns, test.width, test.fitted),
                Pointwise(::testing::FloatNear(0.01f), test.expected));
  }
}

// A long song list: number, title and a code column that fits the widest code.
class SongTable : public ::testing::Test {
 protected:
  static constexpr TableColumn columns[] = {TableColumn::fixed("#", 48), TableColumn::fraction("ชื่อเพลง"),
                                            TableColumn::fit("Code")};

  // Row 30 alone has a long code, and it lies below the first view: 400 / 24 is under 17 rows.
  static std::string code_of(std::size_t row) {
    return row == 30 ? "ZOV-30-WITH-A-LONG-CODE" : "Z" + std::to_string(row);
  }

  void show(Ui& ui) {
    const auto shown = table(
        ui, "songs",
        {.columns = columns, .rows = 1000, .row_height = 24, .sort = sort, .selection = &selection},
        [&](Ui& cell, std::size_t row, std::size_t column) {
          // Counts cells, not rows, so a row in view adds three.
          ++cells_built;
          const std::string texts[] = {std::to_string(row), "Song " + std::to_string(row), code_of(row)};
          label(cell, texts[column]);
        },
        [&](Ui& menu, std::size_t row) {
          if (button(menu, "Remove " + std::to_string(row)).clicked()) removed.push_back(row);
        });
    widths = shown.widths;
    // The table only reports the click on a header; the new order is set here.
    if (shown.header_clicked) sort = sort.clicked(*shown.header_clicked);
    if (shown.row_activated) activated.push_back(*shown.row_activated);
  }

  TableSort sort;
  TableSelection selection;
  std::vector<float> widths;
  std::vector<std::size_t> removed;
  std::vector<std::size_t> activated;
  int cells_built = 0;
  // Declared last, so that the fields show() uses exist before the harness can build a frame and
  // are destroyed after it.
  Harness screen{[this](Ui& ui) { show(ui); }, {600, 400}};
};

TEST_F(SongTable, BuildsOnlyTheRowsInViewAndFitsItsColumnToTheWidestCellSeen) {
  screen.settle();
  // Settling may take several frames, so the count starts again for the one step that is measured.
  cells_built = 0;
  screen.step();
  EXPECT_LT(cells_built, 3 * 20);
  EXPECT_FALSE(screen.shows("ZOV-30"));
  const float short_codes = widths[2];
  EXPECT_NEAR(widths[0] + widths[1] + widths[2], 600, 1);

  // Scrolls down until row 30 is in view, which must widen the column that was fitted to short
  // codes.
  screen.wheel("Song 5", -12);
  const float long_code = screen.rect_of("ZOV-30-WITH-A-LONG-CODE").width();
  EXPECT_GT(widths[2], short_codes);
  EXPECT_GE(widths[2], long_code);
  EXPECT_TRUE(screen.shows_whole("ZOV-30-WITH-A-LONG-CODE"));
  EXPECT_EQ(screen.rect_of("Code").left(), screen.rect_of("ZOV-30-WITH-A-LONG-CODE").left());
}

TEST_F(SongTable, AHeaderClickSortsByItsColumnAndASecondTurnsTheOrderRound) {
  screen.click("ชื่อเพลง");
  EXPECT_EQ(sort.column, 1u);
  EXPECT_TRUE(sort.ascending);
  screen.click("ชื่อเพลง");
  EXPECT_FALSE(sort.ascending);
  screen.click("Code");
  EXPECT_EQ(sort.column, 2u);
  EXPECT_TRUE(sort.ascending);
}

// A frame that comes late takes the click with the keys held when it came, not those held as it begins.
TEST_F(SongTable, AClickThatAFrameTakesLateKeepsItsOwnShiftAndCtrl) {
  // Row 3 is clicked first in each case. Shift at the click then takes 3 to 6, Ctrl adds 6, and
  // with neither the click leaves 6 alone, even though the frame itself says Shift is held.
  const struct {
    Modifiers at_click, at_frame;
    std::vector<std::size_t> selected;
  } cases[] = {{shift, {}, {3, 4, 5, 6}}, {ctrl, {}, {3, 6}}, {{}, shift, {6}}};
  for (const auto& [at_click, at_frame, selected] : cases) {
    selection = {};
    screen.click("Song 3");
    const Vec2 row = screen.rect_of("Song 6").center();
    screen.next_input().modifiers = at_frame;
    screen.next_input().events = {PointerMoved{row},
                                  PointerButtonEvent{row, PointerButton::primary, true, at_click},
                                  PointerButtonEvent{row, PointerButton::primary, false, at_click}};
    screen.settle();
    screen.next_input().modifiers = {};
    EXPECT_THAT(selection.rows(), ElementsAreArray(selected));
  }
}

TEST_F(SongTable, SelectsByClickCtrlAndShiftAndARightClickOpensTheRowsMenu) {
  screen.click("Song 3");
  EXPECT_THAT(selection.rows(), ElementsAre(3));
  screen.click("Song 5", ctrl);
  EXPECT_THAT(selection.rows(), ElementsAre(3, 5));
  // The range starts at row 5, the last one clicked, and replaces the selection, so row 3 drops
  // out.
  screen.click("Song 8", shift);
  EXPECT_THAT(selection.rows(), ElementsAre(5, 6, 7, 8));
  screen.click("Song 6", ctrl);
  EXPECT_THAT(selection.rows(), ElementsAre(5, 7, 8));

  screen.right_click("Song 7");  // among the selected: they stay so
  EXPECT_THAT(selection.rows(), ElementsAre(5, 7, 8));
  screen.press(Key::escape);
  // Row 2 is not among the selected, so the right click selects it alone before its menu opens.
  screen.right_click("Song 2");
  EXPECT_THAT(selection.rows(), ElementsAre(2));
  screen.click("Remove 2");
  EXPECT_THAT(removed, ElementsAre(2));

  screen.double_click("Song 4");
  EXPECT_THAT(activated, ElementsAre(4));
  // Keeps rows 0 to 2 only; the double click had selected row 4, so nothing is left.
  selection.keep_within(3);
  EXPECT_TRUE(selection.empty());
}

}  // namespace
}  // namespace zov::gui
