/*
 * Walks through the tour shown on a first start: its seven steps, the keys it takes, the place of
 * its card and the menu it pictures. The tests move through the steps with buttons or keys and
 * read the step counter on the card. The end of the tour is seen in settings.ui.tour_done, which
 * also keeps it from showing. The card's geometry is tested without a player, by calling target_of
 * and card_rect directly.
 */
#include <gtest/gtest.h>

#include "config/settings.h"
#include "full/tour/tour.h"
#include "support/test_screen.h"
#include "synth/mixer.h"
#include "synth/synth_control.h"
#include "ui/menus/menus.h"

namespace zov::player {
namespace {

using ui::tour::Focus;
using ui::tour::steps;

// Clears the flag through the settings hook, so the player already starts with the tour showing.
struct FirstStart : TestScreen {
  FirstStart()
      : TestScreen({.settings = [](config::Settings& settings) { settings.ui.tour_done = false; }}) {}
};

TEST(Tour, WalksThroughItsStepsWithTheButtonsAndEnds) {
  FirstStart player;
  auto& screen = player.screen();
  EXPECT_TRUE(screen.shows("1 / 7"));
  // The first step has nothing to go back to, and the last has nothing left to skip, so those
  // buttons are missing there.
  EXPECT_FALSE(screen.find("ย้อนกลับ"));
  for (int step = 2; step <= 7; ++step) {
    screen.click("ถัดไป");
    EXPECT_TRUE(screen.shows(fmt::format("{} / 7", step))) << step;
  }
  EXPECT_FALSE(screen.find("ข้าม"));
  screen.click("ย้อนกลับ");
  EXPECT_TRUE(screen.shows("6 / 7"));
  screen.click("ถัดไป");
  screen.click("เริ่มใช้งาน");
  EXPECT_TRUE(player->settings.ui.tour_done);
  EXPECT_FALSE(screen.shows("/ 7"));
}

TEST(Tour, TakesTheKeysWhileItShows) {
  FirstStart player;
  auto& screen = player.screen();
  // Kept for comparison after the up key below, which must not reach the player's volume while the
  // tour shows.
  const float volume = player->synth.mixer.volume;
  screen.press(gui::Key::left);
  EXPECT_TRUE(screen.shows("1 / 7"));
  // Right and enter both go one step on, from 1 to 3, whereas left on the first step did nothing.
  screen.press(gui::Key::right);
  screen.press(gui::Key::enter);
  EXPECT_TRUE(screen.shows("3 / 7"));
  screen.type("abc");
  screen.press(gui::Key::up);
  EXPECT_EQ(player->synth.mixer.volume, volume);
  EXPECT_FALSE(screen.shows("abc"));
  screen.press(gui::Key::escape);
  EXPECT_TRUE(player->settings.ui.tour_done);

  // The tour can be started from the right-click menu although tour_done is already set.
  screen.right_click(gui::Vec2{600, 300});
  screen.click("แนะนำการใช้งาน");
  EXPECT_TRUE(screen.shows("1 / 7")) << "it begins again from the first step";
}

// On a busy computer the key that ends it and the first letters typed after it come in one frame.
TEST(Tour, LeavesWhatIsTypedAfterItEndsToThePlayer) {
  FirstStart player;
  auto& screen = player.screen();
  screen.settle();
  // The events are put into the next input by hand, so that one frame receives them all in this
  // order. The tour must take the escape and leave the text behind it to the search.
  auto& events = screen.next_input().events;
  events.push_back(gui::KeyEvent{.key = gui::Key::escape});
  events.push_back(gui::KeyEvent{.key = gui::Key::escape, .pressed = false});
  events.push_back(gui::TextEvent{"morning"});
  screen.settle();
  EXPECT_TRUE(player->settings.ui.tour_done);
  EXPECT_TRUE(screen.shows("morning")) << "the search lost its first letters";
}

TEST(Tour, ASkipEndsIt) {
  FirstStart player;
  player.screen().click("ข้าม");
  EXPECT_TRUE(player->settings.ui.tour_done);
}

TEST(TourCard, StandsBesideWhatItExplainsAndInsideTheScreen) {
  constexpr gui::Rect screen{{0, 0}, {1280, 780}};
  // Puts the card for one step into a screen of the given size, using the same target lookup as
  // the checks below.
  const auto card_for = [&](int index, gui::Rect room) {
    return ui::tour::card_rect({.screen = room,
                                .target = ui::tour::target_of(steps[index].focus, room),
                                .step = steps[index],
                                .index = index});
  };
  // A card of 480 by 200 in 1280 by 780 leaves 800 and 580 points, and half of each gives the
  // corner at 400, 290.
  EXPECT_EQ(card_for(0, screen), gui::Rect::sized({400, 290}, {480, 200}));  // centred
  const auto search = *ui::tour::target_of(Focus::search, screen);
  // The card stands 20 points below the search.
  EXPECT_EQ(card_for(2, screen).min, (gui::Vec2{16, search.bottom() + 20}));  // held 16 points inside
  const auto tools = *ui::tour::target_of(Focus::tools, screen);
  EXPECT_EQ(card_for(4, screen).top(), tools.top() - 224);
  EXPECT_LE(card_for(4, screen).right(), screen.right() - 16);
  const auto menu = *ui::tour::target_of(Focus::menu, screen);
  EXPECT_EQ(card_for(1, screen).left(), menu.right() + 32);

  constexpr gui::Rect smallest{{0, 0}, {900, 560}};
  const auto small_menu = *ui::tour::target_of(Focus::menu, smallest);
  EXPECT_GE(card_for(1, smallest).left(), small_menu.right() + 32) << "the card covers the menu's picture";
  EXPECT_LE(card_for(1, smallest).right(), smallest.right() - 16);

  constexpr gui::Rect narrow{{0, 0}, {400, 560}};
  // The usual 480 points do not fit here; 400 less a margin of 16 on both sides leaves 368.
  EXPECT_EQ(card_for(0, narrow).width(), 368);
  EXPECT_GE(ui::tour::target_of(Focus::menu, narrow)->left(), 16);
}

// The picture of the menu shows seven of its entries, 30 points apart, each one that the real menu has.
TEST(Tour, PicturesSevenEntriesOfTheMenu) {
  FirstStart player;
  auto& screen = player.screen();
  // The picture of the menu belongs to the second step.
  screen.click("ถัดไป");
  constexpr std::string_view rows[] = {"เสียงและ SoundFont…",  "เพิ่มคลังเพลง…",    "ซ่อนแถบด้านล่าง",
                                       "คอร์ดและโน้ตเครื่องดนตรี", "เนื้อร้องและหน้าจอ", "ตั้งค่า",
                                       "แนะนำการใช้งาน"};
  const float first = screen.rect_of(rows[0]).center().y;
  for (std::size_t row = 0; row < std::size(rows); ++row)
    EXPECT_NEAR(screen.rect_of(rows[row]).center().y, first + 30 * static_cast<float>(row), 0.5f)
        << rows[row];
  // These entries are left out of the picture, which is why it has only seven rows.
  EXPECT_FALSE(screen.shows("เปิดโหมดแสดง (ล็อกปุ่มอันตราย)"));
  EXPECT_FALSE(screen.shows("เกี่ยวกับ"));

  // Ends the tour without its buttons, so that the right click opens the real menu, where the same
  // texts must be found uncut.
  player->settings.ui.tour_done = true;
  screen.settle();
  screen.right_click(gui::Vec2{300, 200});
  for (const auto row : rows) EXPECT_TRUE(screen.shows_whole(row)) << row;
}

// In the smallest window the sample search keeps its line whole, the artist at its end included.
TEST(Tour, ShowsTheWholeSampleSearchInTheSmallestWindow) {
  // Built without FirstStart because that one does not take a window size.
  TestScreen player({.settings = [](config::Settings& settings) { settings.ui.tour_done = false; }},
                    {900, 560});
  auto& screen = player.screen();
  screen.press(gui::Key::right);
  screen.press(gui::Key::right);
  ASSERT_TRUE(screen.shows("3 / 7"));
  const auto search = *ui::tour::target_of(Focus::search, screen.ctx().screen());
  // The last 68 points at the right of the search are kept for the badge, so the text has to end
  // before them.
  EXPECT_LT(screen.rect_of("ชื่อศิลปิน").right(), search.right() - 68) << "the line runs under the badge";
}

}  // namespace
}  // namespace zov::player
