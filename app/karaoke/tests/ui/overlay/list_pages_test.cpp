#include <gmock/gmock.h>

#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "i18n/language.h"
#include "search/overlay.h"
#include "support/test_screen.h"
#include "zov_fixtures/songs.h"

namespace zov::player {
namespace {

// A command's name, and the song that plays at the head of the queue, end in an ellipsis where the room
// before their keys or its time is too short: none is cut across a letter, in any language or size.
TEST(ListPages, EndALongLineInAnEllipsis) {
  for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
    for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
      TestScreen player({.settings =
                             [&](config::Settings& settings) {
                               settings.ui.language = language;
                               settings.ui.advanced = true;
                             }},
                        size);
      auto& screen = player.screen();
      const auto looked_at = [&](OverlayPage page, std::string_view when) {
        turn_overlay_page(player, page);
        screen.settle();
        EXPECT_THAT(screen.cut_texts(), testing::IsEmpty())
            << "page " << int(page) << " " << when << " language " << int(language) << " at " << size.x;
        turn_overlay_page(player, page);
      };
      looked_at(OverlayPage::commands, "before a song");
      const std::string title(size.x / 4, 'W');
      ASSERT_TRUE(start_song(player, player.write_song({.id = "L1", .title = title, .artist = "ศิลปิน"})));
      player.wait_for([&] { return player->playing.current.has_value(); });
      for (const OverlayPage page : {OverlayPage::commands, OverlayPage::queue})
        looked_at(page, "while it plays");
    }
  }
  use_language(config::Lang::thai);
}

// The two tabs are named for their pages: the songs and the queue, in the language in use.
TEST(ListPages, NameTheirTabsForTheirPages) {
  TestScreen player(
      {.settings = [](config::Settings& settings) { settings.ui.language = config::Lang::english; }});
  auto& screen = player.screen();
  turn_overlay_page(player, OverlayPage::songs);
  screen.settle();
  EXPECT_THAT(screen.texts(), testing::IsSupersetOf({"Songs", "Queue"}));
  use_language(config::Lang::thai);
}

// The footer's caps end their keys' width past where their pair starts, 18 points after a description: the
// next cap's text begins 13 points after it (8 to the cap's edge, 5 of margin inside it).
TEST(ListPages, HangEachFooterCapsMarginBeforeItsPlace) {
  TestScreen player;
  auto& screen = player.screen();
  turn_overlay_page(player, OverlayPage::queue);
  screen.settle();
  EXPECT_NEAR(screen.rect_of("Del").left() - screen.rect_of("เลื่อน").right(), 13, 1.5f);
}

// A song Shift-clicked is sung at once and one clicked is booked, also when a late frame takes the click
// after Shift is let go.
TEST(ListPages, SingASongShiftClickedAndBookOneClicked) {
  for (const gui::Modifiers held : {gui::shift, gui::Modifiers{}}) {
    TestScreen player;
    player.write_song({.id = "A3", .title = "ลมหนาว"});
    player.scan_songs();
    ASSERT_TRUE(start_song(player, player.write_song({.id = "B1", .title = "ฝนตก"})));
    player.wait_for([&] { return player->playing.current.has_value(); });
    auto& screen = player.screen();
    turn_overlay_page(player, OverlayPage::songs);
    screen.type("A3");
    screen.settle();
    const gui::Vec2 row = screen.rect_of("ลมหนาว").center();
    screen.next_input().events = {gui::PointerMoved{row},
                                  gui::PointerButtonEvent{row, gui::PointerButton::primary, true, held},
                                  gui::PointerButtonEvent{row, gui::PointerButton::primary, false, held}};
    screen.settle();
    player.wait_for(
        [&] { return player->playing.current->song.uid == "A3" || !player->queue.songs.empty(); });
    EXPECT_EQ(player->queue.songs.size(), held.shift ? 0u : 1u);
  }
}

// Black at 160 of 255 lies over the screen behind the overlay: each bright mark of the bottom bar keeps
// 95/255 of its light.
TEST(Overlay, DimsTheScreenBehindIt) {
  TestScreen player;
  auto& screen = player.screen();
  screen.settle();
  const gui::Image before = screen.render();
  open_overlay(player, OverlayPage::songs);
  screen.settle();
  const gui::Image after = screen.render();
  int bright = 0;
  int dimmed = 0;
  for (int y = before.height - 60; y < before.height; ++y) {
    for (int x = 0; x < 200; ++x) {
      const int was = before.at(x, y).g;
      if (was < 150) continue;
      ++bright;
      dimmed += std::abs(after.at(x, y).g - static_cast<int>(std::lround(was * 95 / 255.0))) <= 2;
    }
  }
  ASSERT_GT(bright, 20);
  EXPECT_GT(dimmed, bright * 9 / 10) << bright;
}

}  // namespace
}  // namespace zov::player
