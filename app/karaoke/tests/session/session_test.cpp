#include <gmock/gmock.h>

#include <filesystem>

#include "app/screen_actions.h"
#include "flow/flow_player.h"
#include "session/session.h"
#include "synth/transport.h"
#include "zov_base/file.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

std::vector<std::string> codes(const std::vector<songdb::Song>& songs) {
  std::vector<std::string> ids;
  for (const auto& song : songs) ids.push_back(song.id);
  return ids;
}

// A song of a minute, in mid-song with two more queued, when the power goes.
struct CutOffShow : FlowPlayer {
  CutOffShow() {
    start_song(*this, write_tune("A1", {.last_note = 120}));
    app().queue.songs = {write_song("B2"), write_song("C3")};
    set_key(app().synth, 2);
    advance(7);
    start();
    finish_starting();
  }
};

TEST(Session, AShowCutOffInMidSongIsOfferedAgainAndGoesOnWhereItWas) {
  CutOffShow player;
  ASSERT_TRUE(player->session.offer);
  const config::Snapshot offer = *player->session.offer;
  EXPECT_EQ(offer.song.value().id, "A1");
  EXPECT_NEAR(offer.pos, 7, 3.1);  // a snapshot is at most three seconds old
  EXPECT_THAT(codes(offer.queue), ElementsAre("B2", "C3"));

  restore_session(player);
  EXPECT_EQ(player.current(), "A1");
  EXPECT_NEAR(player.position(), offer.pos, 0.05);
  EXPECT_EQ(player->synth.transport.key, 2);
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing);
  EXPECT_THAT(codes({player->queue.songs.begin(), player->queue.songs.end()}), ElementsAre("B2", "C3"));
  EXPECT_THAT(player.take_toasts(), ElementsAre("กู้คืนแล้ว: เพลงเล่นต่อจากเดิม"));

  player.advance(1);
  EXPECT_NEAR(player.position(), offer.pos + 1, 0.05);
}

// Restoring takes the place of the queue and of the song: in show mode it waits until no song is heard.
TEST(Session, ShowModeRestoresOnlyWhileNoSongIsHeard) {
  CutOffShow player;
  start_song(player, player.write_song("D4"));
  ASSERT_TRUE(player.advance_until([&] { return player->synth.transport.play_state == PlayState::playing; }));
  set_show_lock(player, true);
  player.take_toasts();

  restore_session(player);
  EXPECT_EQ(player.current(), "D4");
  EXPECT_TRUE(player->session.offer);
  EXPECT_THAT(player.take_toasts(), ElementsAre("! โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกโดยกดปุ่มบนจอค้างไว้"));

  toggle_pause(player->synth);
  restore_session(player);
  EXPECT_EQ(player.current(), "A1");
  EXPECT_FALSE(player->session.offer);
}

TEST(Session, AnUnansweredOfferIsMadeAgainAndAStartFreshEndsIt) {
  CutOffShow player;
  player.advance(5);
  player.start();
  ASSERT_TRUE(player->session.offer);
  EXPECT_EQ(player->session.offer->song.value().id, "A1");

  player->session.offer.reset();
  player.advance(1);
  player.start();
  EXPECT_FALSE(player->session.offer);
}

TEST(Session, SongsWhoseFilesHaveGoneAreSkippedAndCounted) {
  CutOffShow player;
  test::must(remove_file(player.folder / "songs/A1.zov"));
  test::must(remove_file(player.folder / "songs/C3.zov"));

  restore_session(player);
  EXPECT_EQ(player.current(), "");
  EXPECT_THAT(codes({player->queue.songs.begin(), player->queue.songs.end()}), ElementsAre("B2"));
  EXPECT_THAT(player.take_toasts(), ElementsAre("กู้คืนแล้ว: เพลงเล่นต่อจากเดิม", "! หาไฟล์ของ 2 เพลงไม่พบ จึงข้ามไป"));
}

TEST(Session, TheOfferTellsAClosingInMidSongFromAShowThatNeverClosed) {
  CutOffShow closed;
  ASSERT_TRUE(closed->session.offer);
  EXPECT_EQ(why_offered(*closed->session.offer), "ครั้งก่อนปิดโปรแกรมไปตอนที่ยังมีเพลงค้างอยู่");

  // The power went before the closing snapshot: the file holds the last one taken while the song played.
  auto cut_off = *closed->session.offer;
  cut_off.saved_at = 1'798'000'000;
  closed.folder.write("data/session.json", test::must(cut_off.to_json()));
  closed.start();
  ASSERT_TRUE(closed->session.offer);
  EXPECT_EQ(why_offered(*closed->session.offer), "ครั้งก่อนโปรแกรมปิดไม่เรียบร้อย (เช่น ไฟดับ หรือโปรแกรมล่ม)");
}

TEST(Session, AShowWhoseLastSongHasEndedIsNotOffered) {
  FlowPlayer player;
  start_song(player, player.write_tune("A1"));
  ASSERT_TRUE(player.advance_until([&] { return player->playing.song_done; }));
  player.start();
  EXPECT_FALSE(player->session.offer);
}

TEST(Session, AShowThatFoundNoRoomIsSavedOnceThereIsSomeThoughNothingChanges) {
  FlowPlayer player;
  player.advance(4);
  const auto queued_on_disk = [&](std::string_view data) {
    const auto show = config::Snapshot::from_json(
        read_text_file(player.folder / (std::string(data) + "/session.json")).value());
    return show && show->queue.size() == 1;
  };
  // The writer is a thread of its own: the show before the song is queued is on disk first.
  player.wait_for([&] { return is_file(player.folder / "data/session.json"); });
  ASSERT_FALSE(queued_on_disk("data"));
  // A data folder that takes no file, as a full disk, while the host queues a song and then waits.
  std::filesystem::rename(player.folder / "data", player.folder / "data.away");
  player.folder.write("data", "");
  player->queue.songs.push_back(player.write_song("B2"));
  player.advance(4);
  std::filesystem::remove(player.folder / "data");
  ASSERT_FALSE(queued_on_disk("data.away"));
  std::filesystem::rename(player.folder / "data.away", player.folder / "data");
  player.wait_for([&] { return queued_on_disk("data"); });
}

}  // namespace
}  // namespace zov::player
