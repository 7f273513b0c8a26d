// The phone in show mode: what it asks that would drop the song that is heard is refused while one plays.
#include <gmock/gmock.h>

#include "app/screen_actions.h"
#include "command/command.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "remote/remote_cmd.h"
#include "remote/remote_steps.h"
#include "support/test_app.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

constexpr std::string_view locked_toast = "! โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกโดยกดปุ่มบนจอค้างไว้";

bool plays(TestApp& player, std::string_view id) {
  return player->synth.transport.play_state == PlayState::playing && player->playing.current &&
         player->playing.current->song.id == id;
}

// A queue entry played now would take the place of the song; the phone's next, which the Part keeps open,
// still moves the show on.
TEST(RemoteShowMode, PlaysAQueueEntryNowOnlyWhileNoSongIsHeard) {
  TestApp player;
  start_song(player, player.write_song("A1"));
  queue_song(player, player.write_song("A2"));
  queue_song(player, player.write_song("A3"));
  ASSERT_TRUE(player.advance_until([&] { return plays(player, "A1"); }));
  set_show_lock(player, true);
  player.take_toasts();

  apply_remote_command(player, remote::cmd::QPlay{.position = 1});
  player.advance(0.5);
  EXPECT_TRUE(plays(player, "A1"));
  EXPECT_EQ(player->queue.songs.size(), 2u);
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre(locked_toast));

  apply_remote_command(player, remote::cmd::Next{});
  EXPECT_TRUE(player.advance_until([&] { return plays(player, "A2"); }));
  run_command(player, Command::pause);
  apply_remote_command(player, remote::cmd::QPlay{.position = 0});
  EXPECT_TRUE(player.advance_until([&] { return plays(player, "A3"); }));
}

}  // namespace
}  // namespace zov::player
