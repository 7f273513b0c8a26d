/*
 * Checks where the layout puts things by running small ui closures in a headless-style Harness and
 * comparing the rectangles they hand back. Each closure writes its results into locals captured by
 * reference, so a check made after settle() reads what the latest run stored. The expected numbers
 * rest on the default gaps, 8 between items in a row and 6 between items in a column, unless a
 * test sets its own spacing.
 */
#include <gmock/gmock.h>

#include "zov_gui/gui.h"
#include "zov_gui/harness.h"

namespace zov::gui {
namespace {

// The small item is placed before the tall one is known, so its centred place has to come from an
// earlier run of the closure. Heights: (60 - 10) / 2 = 25 and (60 - 30) / 2 = 15, the frame being
// 20 plus 5 of padding on both sides. Across: 10 + 8 = 18, then 18 + 30 + 8 = 56.
TEST(Layout, ARowCentresItsItemsOnTheTallestEvenWhenThatComesLast) {
  Rect small, framed, tall, after;
  Harness screen([&](Ui& ui) {
    ui.row([&](Ui& row) {
      small = row.take({10, 10});
      framed = row.frame({.padding = 5}, [](Ui& inner) { inner.take({20, 20}); }).rect;
      tall = row.take({10, 60});
    });
    after = ui.take({1, 1});
  });
  screen.settle();
  EXPECT_EQ(small, Rect::sized({0, 25}, {10, 10}));
  EXPECT_EQ(framed, Rect::sized({18, 15}, {30, 30}));
  EXPECT_EQ(tall, Rect::sized({56, 0}, {10, 60}));
  EXPECT_EQ(after.top(), 66);
  EXPECT_FALSE(screen.output().repaint_after);
}

TEST(Layout, RightAlignedAndCentredRegionsFollowTheirContent) {
  float width = 40;
  Rect last, nested, centred;
  Harness screen(
      [&](Ui& ui) {
        ui.row([&](Ui& row) {
          row.take({100, 10});
          row.row_from_right([&](Ui& right) {
            last = right.take({30, 10});
            right.row([&](Ui& inner) { nested = inner.take({width, 10}); });
          });
        });
        ui.centered([&](Ui& column) { column.row([&](Ui& row) { centred = row.take({width, 10}); }); });
      },
      {400, 300});
  // Width is captured by reference, so the same screen has to adapt to growing and then shrinking
  // content. The nested row ends at 400 - 30 - 8 = 362 whatever its width.
  for (const float next : {40.0f, 100.0f, 20.0f}) {
    width = next;
    screen.settle();
    EXPECT_EQ(last.right(), 400);
    EXPECT_EQ(nested.right(), 362);
    EXPECT_EQ(centred.center().x, 200);
  }
}

TEST(Layout, AWrappingRowGoesOnThroughAScope) {
  std::vector<Rect> items(4);
  Harness screen(
      [&](Ui& ui) {
        // Two items fill a line exactly, 95 + 10 + 95 = 200. The disabled scope has to share the
        // row's position: its second item wraps to 26 + 10 = 36, and the item after the scope
        // continues on that line.
        ui.row({.wrap = true, .spacing = 10}, [&](Ui& row) {
          items[0] = row.take({95, 26});
          row.enabled_if(false, [&](Ui& scope) {
            items[1] = scope.take({95, 26});
            items[2] = scope.take({95, 26});
          });
          items[3] = row.take({95, 26});
        });
      },
      {200, 300});
  screen.settle();
  EXPECT_EQ(items[1].min, (Vec2{105, 0}));
  EXPECT_EQ(items[2].min, (Vec2{0, 36}));
  EXPECT_EQ(items[3].min, (Vec2{105, 36}));
}

TEST(Layout, AGridColumnIsAsWideAsItsWidestCell) {
  Rect upper, lower;
  Harness screen([&](Ui& ui) {
    ui.grid({.spacing = Vec2{14, 8}}, [&](Ui& grid) {
      grid.row([&](Ui& row) {
        row.take({20, 26});
        upper = row.take({5, 26});
      });
      grid.row([&](Ui& row) {
        // The nested row counts as one cell, 90 wide, so the second column starts at 90 + 14 = 104
        // in both rows, including the one laid out before this cell.
        row.row([](Ui& cell) { cell.take({90, 26}); });
        lower = row.take({5, 26});
      });
    });
  });
  screen.settle();
  EXPECT_EQ(upper.min, (Vec2{104, 0}));
  EXPECT_EQ(lower.min, (Vec2{104, 34}));
}

TEST(Layout, BottomPanelsStackAndTheCentralPanelTakesTheRest) {
  Rect bar, dock, stage;
  Harness screen(
      [&](Ui& ui) {
        // Order matters: each panel takes its strip from what is left. The bar leaves 300 - 74 =
        // 226, the dock takes 90 + 2 * 5 = 100 although 0 was passed, and the central panel gets
        // the remaining 126.
        ui.bottom_panel(74, [&](Ui& panel) { bar = panel.max_rect(); });
        dock = ui.bottom_panel(0, {.padding = 5}, [](Ui& panel) { panel.take({10, 90}); }).rect;
        ui.central_panel([&](Ui& panel) { stage = panel.max_rect(); });
      },
      {400, 300});
  screen.settle();
  EXPECT_EQ(bar, (Rect{{0, 226}, {400, 300}}));
  EXPECT_EQ(dock, (Rect{{0, 126}, {400, 226}}));
  EXPECT_EQ(stage, (Rect{{0, 0}, {400, 126}}));
}

TEST(Layout, StyleAndOpacityEndWithTheirScope) {
  Harness screen([&](Ui& ui) {
    ui.enabled_if(false, [](Ui& scope) {
      scope.edit_style().font = 30;
      scope.enabled_if(false, [](Ui& twice) { twice.painter().fill(twice.take({20, 20}), white); });
    });
    EXPECT_EQ(ui.style().font.size, 14);
    ui.painter().fill(ui.take({20, 20}), white);
  });
  Style style = Style::dark();
  style.panel_fill = black;
  screen.ctx().set_style(style);
  const Image image = screen.render();
  // Disabling fades white to 0.4, and 0.4 * 255 = 102 over the black panel. Fading again for the
  // nested scope would give about 41.
  EXPECT_EQ(image.at(10, 10), Color::gray(102));
  EXPECT_EQ(image.at(10, 36), white);
}

TEST(Layout, ALabelWrapsInAColumnAndNotInARow) {
  // The text has no spaces, so wrapping it in the column needs line breaks found inside the Thai
  // run.
  const std::string text = "เลือกโฟลเดอร์เพลงแล้วโปรแกรมจะสแกนเพลงเข้าคลังให้เอง";
  Rect in_column, in_row, elided;
  Harness screen(
      [&](Ui& ui) {
        in_column = label(ui, text).rect;
        ui.row([&](Ui& row) { in_row = label(row, text).rect; });
        elided = label(ui, text, {.width = 80}).rect;
      },
      {150, 300});
  screen.settle();
  EXPECT_LE(in_column.width(), 150);
  EXPECT_GT(in_row.width(), 150);
  EXPECT_GE(in_column.height(), 2 * in_row.height());
  EXPECT_FLOAT_EQ(elided.width(), 80);
  EXPECT_NEAR(elided.height(), in_row.height(), 0.01);
}

}  // namespace
}  // namespace zov::gui
