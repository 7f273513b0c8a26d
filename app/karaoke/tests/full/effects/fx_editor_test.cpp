/*
 * Drives the effect editor of the master chain by clicks, drags and keys on a simulated screen,
 * then reads the outcome from the mixer's inserts and from the editor's state in mixer_window.
 * Each test starts from an open call on one slot, mostly through open_on, which also sets what the
 * slot holds and settles the screen. Controls are found by the Thai text or hint they show, so a
 * changed label breaks the lookup and not the editor.
 */
#include <gmock/gmock.h>

#include "full/effects/fx_editor.h"
#include "mix/mixer_window.h"
#include "support/test_screen.h"
#include "synth/mixer.h"
#include "synth/synth_control.h"
#include "zov_gui/icons.h"

namespace zov::player {
namespace {

using synth::InsertKind;
using synth::InsertParams;

struct FxEditor : testing::Test {
  void open_on(std::size_t slot, synth::InsertSlot holds = std::nullopt) {
    // The slot is set before the editor opens; without a second argument it is emptied.
    set_master_fx(player->synth, slot, holds);
    ui::effects::open(player.app(), slot);
    screen().settle();
  }
  gui::Harness& screen() { return player.screen(); }
  const synth::InsertSlot& slot(std::size_t index) { return player->synth.mixer.inserts[index]; }

  TestScreen player;
};

TEST_F(FxEditor, AChosenKindComesWithItsDefaultsAndKeepsItsBypass) {
  open_on(2);
  EXPECT_TRUE(screen().shows("เลือกเอฟเฟกต์จากรายการด้านบน"));
  screen().click("— ว่าง —");
  screen().click("Compressor");
  ASSERT_TRUE(slot(2));
  EXPECT_EQ(*slot(2), (InsertParams{.kind = InsertKind::compressor, .values = {-18, 4, 10, 150}}));

  // The switch and the kind are sent once, from one copy: the click is not undone in the next frame.
  screen().click("เปิด / ปิดชั่วคราว (bypass)");
  // More frames run here, in which an old copy of the slot would be written back over the bypass.
  screen().settle();
  EXPECT_TRUE(slot(2)->bypass);
  EXPECT_TRUE(screen().shows("ปิดอยู่"));
  EXPECT_EQ(slot(2)->kind, InsertKind::compressor);

  // Choosing the kind it has changes nothing, bypass included.
  screen().click("Compressor");
  // With the list open, the box and the list entry both read Compressor; index 1 picks the second
  // of the two.
  screen().click({"Compressor", 1});
  EXPECT_TRUE(slot(2)->bypass);
}

TEST_F(FxEditor, DefaultRestoresTheValuesAndRemoveEmptiesTheSlot) {
  // All four values differ from the defaults and bypass is on, so the check shows that the reset
  // touches the values alone.
  open_on(3, InsertParams{.kind = InsertKind::delay, .bypass = true, .values = {900, 80, 60, 2000}});
  screen().click(fmt::format("{}  ค่าเริ่มต้น", icon::undo));
  EXPECT_EQ(*slot(3),
            (InsertParams{.kind = InsertKind::delay, .bypass = true, .values = {350, 35, 25, 6000}}));

  screen().click(fmt::format("{}  เอาออก", icon::trash));
  EXPECT_FALSE(slot(3));
  EXPECT_TRUE(player->mixer_window.fx_editor);
  EXPECT_EQ(player->mixer_window.fx_slot, 3);
  EXPECT_TRUE(screen().shows("เลือกเอฟเฟกต์จากรายการด้านบน"));
}

TEST_F(FxEditor, ASliderSendsWhatItMovesTo) {
  open_on(0, InsertParams::of(InsertKind::compressor));
  const gui::Rect rail = screen().rect_of("ค่าเริ่มต้น -18 dB");
  // at() takes fractions of the rail: the drag goes from its middle to 5 % from the left, which
  // brings the first value below -30 while the second keeps its default of 4.
  screen().drag(rail.at({0.5f, 0.5f}), rail.at({0.05f, 0.5f}));
  ASSERT_TRUE(slot(0));
  EXPECT_LT(slot(0)->values[0], -30);
  EXPECT_EQ(slot(0)->values[1], 4);
}

TEST_F(FxEditor, StepsThroughTheSlotsWithinTheChain) {
  open_on(9);
  // Slots count from 0 and titles from 1, so index 9 reads 10. It is the last slot, and the button
  // for the next one leaves it there.
  EXPECT_TRUE(screen().shows(fmt::format("{}  เอฟเฟกต์ช่อง 10", icon::sparkles)));
  screen().click("ช่องถัดไป");
  EXPECT_EQ(player->mixer_window.fx_slot, 9);
  screen().click("ช่องก่อนหน้า");
  EXPECT_EQ(player->mixer_window.fx_slot, 8);

  open_on(0);
  screen().click("ช่องก่อนหน้า");
  EXPECT_EQ(player->mixer_window.fx_slot, 0);
  screen().click("ช่องถัดไป");
  EXPECT_EQ(player->mixer_window.fx_slot, 1);
  EXPECT_TRUE(screen().shows(fmt::format("{}  เอฟเฟกต์ช่อง 2", icon::sparkles)));
}

TEST_F(FxEditor, EscapeClosesAnOpenListFirst) {
  open_on(1);
  screen().click("— ว่าง —");
  // Limiter is a text of the list only, so it tells whether the list is open.
  ASSERT_TRUE(screen().shows("Limiter"));
  screen().press(gui::Key::escape);
  EXPECT_FALSE(screen().shows("Limiter"));
  EXPECT_TRUE(player->mixer_window.fx_editor);
  screen().press(gui::Key::escape);
  EXPECT_FALSE(player->mixer_window.fx_editor);
}

TEST_F(FxEditor, ClosesByItsButtonAndByTheBackdrop) {
  open_on(4);
  screen().click("ปิด (Esc)");
  EXPECT_FALSE(player->mixer_window.fx_editor);

  open_on(4);
  screen().click(gui::Vec2{10, 10});
  EXPECT_FALSE(player->mixer_window.fx_editor);
}

TEST_F(FxEditor, DraggedAwayItStaysWithinReach) {
  open_on(5);
  const auto title = fmt::format("{}  เอฟเฟกต์ช่อง 6", icon::sparkles);
  const gui::Rect bounds = screen().ctx().screen();
  // Asked anew at each call, because the window moves between the checks.
  const auto shown = [&] { return *screen().ctx().area_rect(gui::Id("fx-editor")); };

  screen().drag(title, gui::Vec2{bounds.right() - 1, bounds.bottom() - 1});
  screen().settle();
  // A strip 80 points wide and 40 high stays on the screen: on one 1280 wide the left edge would
  // stop at 1200.
  EXPECT_NEAR(shown().left(), bounds.right() - 80, 1);
  EXPECT_NEAR(shown().top(), bounds.bottom() - 40, 1);

  screen().drag(title, gui::Vec2{-2000, -2000});
  screen().settle();
  EXPECT_NEAR(shown().right(), bounds.left() + 80, 1);
  EXPECT_NEAR(shown().top(), bounds.top(), 1);
}

TEST_F(FxEditor, OpensOnlyOnASlotOfTheChain) {
  // The count used as an index is one past the last slot.
  ui::effects::open(player.app(), synth::master_slot_count);
  EXPECT_FALSE(player->mixer_window.fx_editor);
}

}  // namespace
}  // namespace zov::player
