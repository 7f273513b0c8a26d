/*
 * Checks editing in a one-line field and a two-row area, and the colour picker's handling of hue.
 * The form's harness rebuilds both fields from the same two strings, and the tests send keys,
 * clicks and raw events, then compare those strings. Most offsets are counted from the rectangles
 * and the caret noted in the latest frame.
 */
#include "zov_gui/text_field.h"

#include <gtest/gtest.h>

#include "zov_gui/color_picker.h"
#include "zov_gui/harness.h"
#include "zov_gui/widgets.h"

namespace zov::gui {
namespace {

struct Form : testing::Test {
  std::string title;
  std::string note;
  int submits = 0;
  int changes = 0;
  Rect title_rect;
  Rect note_rect;
  // Declared after the fields that its lambda writes, so they are ready before a frame is built.
  Harness screen{[this](Ui& ui) {
    const auto field = text_field(ui, title, {.hint = "title", .width = 160});
    title_rect = field.rect;
    submits += submitted(field);
    changes += field.changed();
    note_rect = text_area(ui, note, 2, {.hint = "note"}).rect;
  }};

  // Finds the empty field by its hint and gives it the focus, so a test can type at once.
  void SetUp() override { screen.click("title"); }
  Rect caret() { return screen.output().main.text_caret.value(); }
};

TEST_F(Form, TheCaretStopsBlinkingWhenLeftAlone) {
  // Bluer than halfway from the field to the accent, in the column where the caret stands.
  const auto caret_is_lit = [&] {
    const Style& style = screen.ctx().style();
    const Image picture = screen.render();
    const Rect at = caret();
    const int y = static_cast<int>(at.center().y);
    // Looks one pixel to each side too, as the caret's edge need not fall on a whole pixel.
    for (int x = static_cast<int>(at.left()) - 1; x <= static_cast<int>(at.left()) + 1; ++x)
      if (picture.at(x, y).b > (style.field_fill.b + style.accent.b) / 2) return true;
    return false;
  };
  screen.advance(11.9);
  EXPECT_TRUE(caret_is_lit());
  // With no repaint asked for, a field left alone costs no more frames, and the caret rests lit.
  // Typing starts the blinking again.
  EXPECT_FALSE(screen.output().repaint_after);
  screen.type("a");
  EXPECT_TRUE(screen.output().repaint_after);
}

// Backspace turns นี้ into นี. Two steps left pass นี and ที่, and Delete then takes ที่ whole.
// The four changes are two typings, a Backspace and a Delete; arrows count for none.
TEST_F(Form, ArrowsAndDeleteTakeClustersButBackspaceTakesOneMark) {
  screen.type("น้ำที่นี้");
  screen.press(Key::backspace);
  EXPECT_EQ(title, "น้ำที่นี");
  screen.press(Key::left);
  screen.press(Key::left);
  screen.press(Key::del);
  screen.type("ใน");
  EXPECT_EQ(title, "น้ำในนี");
  EXPECT_EQ(changes, 4);
}

TEST_F(Form, WordsAreSelectedCutAndPasted) {
  screen.type("สวัสดีทุกคน hello");
  screen.press(Key::left, ctrl | shift);
  screen.press(Key::x, ctrl);
  screen.press(Key::home);
  screen.press(Key::v, ctrl);
  EXPECT_EQ(title, "helloสวัสดีทุกคน ");
  // The caret stands after the pasted "hello", so the point 42 to its right falls on the word ทุก,
  // which the dash replaces.
  screen.double_click(caret().center() + Vec2{42, 0});
  screen.type("-");
  EXPECT_EQ(title, "helloสวัสดี-คน ");
  // Lets time pass, so that the drag's press is not taken as one more click of the double click.
  screen.advance(1);
  screen.drag(title_rect.center() + Vec2{70, 0}, title_rect.left_center() + Vec2{1, 0});
  screen.press(Key::backspace);
  EXPECT_EQ(title, "");
}

// Shift-click selects from the caret to the click, also when a late frame takes the click after Shift is let
// go.
TEST_F(Form, AShiftClickSelectsUpToItWithTheShiftHeldWhenItCame) {
  screen.type("hello world");
  screen.press(Key::home);
  // The field is 160 wide, so 150 lies past the end of the text and the whole of it is selected.
  const Vec2 end = title_rect.left_center() + Vec2{150, 0};
  screen.next_input().events = {PointerMoved{end},
                                PointerButtonEvent{end, PointerButton::primary, true, shift},
                                PointerButtonEvent{end, PointerButton::primary, false, shift}};
  screen.settle();
  screen.type("x");
  EXPECT_EQ(title, "x");
}

TEST_F(Form, UndoTakesBackAWordAtATimeAndNeverAnotherText) {
  for (const auto* letter : {"a", "b", " ", "c", "d"}) screen.type(letter);
  screen.press(Key::z, ctrl);
  EXPECT_EQ(title, "ab ");
  screen.press(Key::y, ctrl);
  EXPECT_EQ(title, "ab cd");
  // The program replaces the text itself. Undo must then do nothing, or it would bring back words
  // that belong to the old text.
  title = "ก";
  screen.press(Key::z, ctrl);
  screen.type("า");
  EXPECT_EQ(title, "กา");
}

// The control character is dropped and the bad byte becomes U+FFFD. One line turns the inner break
// into a space and drops the last; the area keeps both as "\n".
TEST_F(Form, PastedTextIsMadeFitForItsField) {
  screen.ctx().copy_text("a\r\nb\x07\xFF\r\n");
  screen.press(Key::v, ctrl);
  screen.click("note");
  screen.press(Key::v, ctrl);
  EXPECT_EQ(title, "a b\uFFFD");
  EXPECT_EQ(note, "a\nb\uFFFD\n");
}

TEST_F(Form, EnterSubmitsOneLineAndEscapeOnlyLeaves) {
  screen.press(Key::escape);
  screen.type("lost");
  // The hint can be found again only because "lost" went nowhere after Escape.
  screen.click("title");
  screen.press(Key::enter);
  EXPECT_EQ(submits, 1);
  EXPECT_FALSE(screen.ctx().is_typing());
  EXPECT_EQ(title, "");
}

TEST_F(Form, TheCaretStaysInViewOfALongText) {
  screen.type(std::string(200, 'm'));
  EXPECT_TRUE(title_rect.contains(caret()));
  screen.press(Key::home);
  EXPECT_TRUE(title_rect.contains(caret()));
}

TEST_F(Form, ACompositionShowsButOnlyItsResultIsKept) {
  screen.next_input().events.emplace_back(CompositionEvent{"kana"});
  screen.settle();
  EXPECT_TRUE(screen.shows("kana"));
  EXPECT_EQ(title, "");
  screen.type("かな");
  EXPECT_EQ(title, "かな");
  EXPECT_FALSE(screen.shows("kana"));
}

// The caret ends at column 4 of "1234", passes the row "1", which is too short for it, and still
// comes back to column 4 of "12345".
TEST_F(Form, AnAreaGrowsAndKeepsItsColumnOverShortRows) {
  screen.click("note");
  const float two_rows = note_rect.height();
  screen.type("12345");
  screen.press(Key::enter);
  screen.type("1\n1234");
  EXPECT_GT(note_rect.height(), two_rows);
  screen.press(Key::up);
  screen.press(Key::up);
  screen.type("x");
  EXPECT_EQ(note, "1234x5\n1\n1234");
}

TEST(ColorPicker, LeavesAColourAloneUntilDraggedAndKeepsItsHueThroughBlack) {
  auto color = Color::rgb(10, 20, 201);
  Rect picker;
  Harness screen([&](Ui& ui) { picker = color_picker(ui, color).rect; });
  screen.settle();
  EXPECT_EQ(color, Color::rgb(10, 20, 201));
  const Vec2 in_square = picker.min + Vec2{50, 50};
  // Black has no hue of its own in RGB, so the picker itself must remember the one it had.
  screen.drag(in_square, picker.left_bottom());
  EXPECT_EQ(color, black);
  screen.drag(in_square, picker.right_top());
  // Full strength at the old hue: green stood (20 - 10) / (201 - 10) of the way from least to
  // most, and 0.052 * 255 rounds to 13.
  EXPECT_EQ(color, Color::rgb(0, 13, 255));
}

}  // namespace
}  // namespace zov::gui
