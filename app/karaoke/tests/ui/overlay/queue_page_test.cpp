/*
 * Drives the queue page by keyboard, moving entries with Alt and the arrows while the queue is
 * empty, while a filter matches nothing and while it hides a neighbour.
 */
#include <gtest/gtest.h>

#include "flow/play_queue.h"
#include "search/overlay.h"
#include "support/test_screen.h"
#include "zov_fixtures/songs.h"

namespace zov::player {
namespace {

TEST(QueuePage, MovesTheSelectedEntryThroughAFilterAndKeepsTheSelectionOnIt) {
  TestScreen player;
  auto& screen = player.screen();
  turn_overlay_page(player, OverlayPage::queue);
  screen.step();
  screen.press(gui::Key::up, gui::alt);
  screen.press(gui::Key::down, gui::alt);

  queue_song(player, player.write_song({.id = "A1", .title = "ดอกไม้"}));
  queue_song(player, player.write_song({.id = "B2", .title = "ลมหนาว"}));
  queue_song(player, player.write_song({.id = "C3", .title = "ดอกรัก"}));
  screen.type("zzz");
  screen.press(gui::Key::down, gui::alt);
  // Three songs were queued but two wait, ลมหนาว before ดอกรัก; the move with no match took none
  // away.
  ASSERT_EQ(player->queue.songs.size(), 2u);

  for (int i = 0; i < 3; ++i) screen.press(gui::Key::backspace);
  screen.type("ดอก");
  screen.press(gui::Key::down);
  screen.press(gui::Key::up, gui::alt);
  EXPECT_EQ(player->queue.songs.front().title, "ดอกรัก");
  // Already at the head, ดอกรัก stays. A selection left at the old place would lift ลมหนาว over
  // it.
  screen.press(gui::Key::up, gui::alt);
  EXPECT_EQ(player->queue.songs.front().title, "ดอกรัก") << "the selection left the moved entry";
}

}  // namespace
}  // namespace zov::player
