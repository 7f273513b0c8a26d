/*
 * Checks set lists from both sides: loading them into a running player, and editing them in their
 * panel. The loading tests write real song files, spoil or remove some, and then read the current
 * song, its key and speed, the queue and the toasts. A saved key and speed travel beside the queue
 * in queued_key_speed, under the song's id, until that song starts. The search tests scan the
 * files into the library first, then go from text to hits to a picked song to a list entry.
 */
#include "setlist/set_lists.h"

#include <gmock/gmock.h>

#include "app/shell.h"
#include "flow/flow_player.h"
#include "library/library.h"
#include "search/song_text.h"
#include "zov_base/file.h"

namespace zov::player {
namespace {

using config::SetItem;
using testing::ElementsAre;
using testing::IsEmpty;

class SetListTest : public testing::Test {
 protected:
  FlowPlayer player;

  SetItem entry(const std::string& id, int key = 0, double speed = 1) {
    return {.song = player.write_song(id), .key = key, .speed = speed};
  }
  // Its file is there, but it is no song.
  SetItem damaged(const std::string& id) {
    // Written as a good song first, so that the entry has a real location before its file is
    // spoilt.
    SetItem item = entry(id);
    player.folder.write("songs/" + id + ".zov", "not a song");
    return item;
  }
  SetItem gone(const std::string& id) {
    SetItem item = entry(id);
    // The entry keeps its location, which now leads to nothing.
    test::must(remove_file(main_path(item.song.location)));
    return item;
  }
  std::vector<std::string> queued() {
    std::vector<std::string> ids;
    for (const auto& song : player->queue.songs) ids.push_back(song.id);
    return ids;
  }
};

TEST_F(SetListTest, LoadingWhileIdleSingsTheFirstPlayableEntryAndQueuesTheRest) {
  // A1 has no file and is skipped, so B2 becomes the first song and starts with its own key 2 and
  // speed 0.95.
  const std::vector<SetItem> list{gone("A1"), entry("B2", 2, 0.95), entry("C3"), entry("D4", -1)};
  load_list(player, list);
  EXPECT_EQ(player.current(), "B2");
  EXPECT_EQ(player->synth.transport.key, 2);
  EXPECT_DOUBLE_EQ(player->synth.transport.speed, 0.95);
  EXPECT_THAT(queued(), ElementsAre("C3", "D4"));
  EXPECT_THAT(player.take_toasts(),
              ElementsAre("โหลดลิสต์แล้ว: เล่นเพลงแรก อีก 2 เพลงอยู่ในคิว", "! หาไฟล์ของ 1 เพลงไม่พบ จึงข้ามไป"));

  // Each queued entry keeps its own key until it comes up.
  play_next(player);
  // C3 was saved without a key, and B2's must not carry over to it.
  EXPECT_EQ(player->synth.transport.key, 0);
  play_next(player);
  EXPECT_EQ(player->synth.transport.key, -1);
}

TEST_F(SetListTest, LoadingWhileASongPlaysOnlyQueues) {
  start_song(player, player.write_song("X9"));
  player.advance(0.5);
  load_list(player, std::vector{entry("A1"), entry("B2")});
  EXPECT_EQ(player.current(), "X9");
  EXPECT_THAT(queued(), ElementsAre("A1", "B2"));
  EXPECT_THAT(player.take_toasts(), ElementsAre("ใส่ 2 เพลงเข้าคิวแล้ว"));
}

TEST_F(SetListTest, AFirstSongThatWillNotOpenHandsOverToTheNext) {
  // Unlike a missing file, a damaged one is not counted as skipped: A1 gives an error toast of its
  // own, and B2 starts in its place, leaving one song in the queue.
  load_list(player, std::vector{damaged("A1"), entry("B2"), entry("C3")});
  EXPECT_EQ(player.current(), "B2");
  EXPECT_THAT(queued(), ElementsAre("C3"));
  const auto toasts = player.take_toasts();
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_THAT(toasts[0], testing::StartsWith("! A1: "));
  EXPECT_EQ(toasts[1], "โหลดลิสต์แล้ว: เล่นเพลงแรก อีก 1 เพลงอยู่ในคิว");
}

TEST_F(SetListTest, NothingThatOpensSaysNothingPlays) {
  // Both entries fail to open, so there are two errors and no toast that a list was loaded.
  load_list(player, std::vector{damaged("A1"), damaged("B2")});
  EXPECT_THAT(queued(), IsEmpty());
  const auto toasts = player.take_toasts();
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_THAT(toasts[0], testing::StartsWith("! A1: "));
  EXPECT_THAT(toasts[1], testing::StartsWith("! B2: "));

  load_list(player, std::vector{gone("C3")});
  EXPECT_THAT(player.take_toasts(), ElementsAre("! หาไฟล์ของ 1 เพลงไม่พบ จึงข้ามไป"));
}

TEST_F(SetListTest, AnEntrysKeyAndSpeedHoldWheneverItsSongNextStarts) {
  const SetItem plain = entry("A1");
  const SetItem raised = entry("B2", 3);
  start_song(player, player.write_song("X9"));
  queue_item(player, plain);
  queue_item(player, raised);
  // An entry with the plain key and speed leaves no record. B2's waits under the song's id, not
  // its place in the queue, so a start from elsewhere finds it too.
  EXPECT_FALSE(player->queue.queued_key_speed.contains("A1"));
  ASSERT_TRUE(player->queue.queued_key_speed.contains("B2"));
  EXPECT_THAT(player.take_toasts(), ElementsAre("เพิ่มในคิว: Song A1", "เพิ่มในคิว: Song B2"));

  // Started from elsewhere before its turn.
  start_song(player, raised.song);
  EXPECT_EQ(player->synth.transport.key, 3);
}

TEST_F(SetListTest, TheLaterEntryOfASongWinsAndHoldsForOneStart) {
  const SetItem first = entry("A1", 1);
  SetItem second = first;
  second.key = 2;
  start_song(player, player.write_song("X9"));
  player.advance(0.5);
  // Both entries share the id A1 and so one record, where key 2 replaces key 1. The first start
  // uses it up, and the second sings at 0.
  load_list(player, std::vector{first, second});
  play_next(player);
  EXPECT_EQ(player->synth.transport.key, 2);
  play_next(player);
  EXPECT_EQ(player.current(), "A1");
  EXPECT_EQ(player->synth.transport.key, 0);
}

TEST_F(SetListTest, SingNowReplacesTheSongButNotAMissingOne) {
  start_song(player, player.write_song("X9"));
  sing_now(player, entry("A1", -2));
  EXPECT_EQ(player.current(), "A1");
  EXPECT_EQ(player->synth.transport.key, -2);
  // The key went to the song at once, so none may stay behind for a later start of A1.
  EXPECT_TRUE(player->queue.queued_key_speed.empty());

  const SetItem missing = gone("B2");
  sing_now(player, missing);
  queue_item(player, missing);
  EXPECT_EQ(player.current(), "A1");
  EXPECT_THAT(queued(), IsEmpty());
  EXPECT_THAT(player.take_toasts(),
              ElementsAre("! หาไฟล์ของเพลง Song B2 ไม่พบ", "! หาไฟล์ของเพลง Song B2 ไม่พบ"));
}

TEST_F(SetListTest, ShowModeForbidsSingingNowOnlyOverASongThatPlays) {
  EXPECT_TRUE(may_sing_now(player));
  player->shell.show_lock = true;
  EXPECT_TRUE(may_sing_now(player));
  start_song(player, player.write_song("X9"));
  player.advance(0.2);
  EXPECT_FALSE(may_sing_now(player));
  player->shell.show_lock = false;
  EXPECT_TRUE(may_sing_now(player));
}

TEST(SetListEdits, NamesListsAndDeletesOnTheSecondPressOfTheSameList) {
  std::vector<config::SetList> lists;
  SetListPanel panel;
  // Nothing is left of this name once it is trimmed, so no list is made.
  panel.new_name = "   ";
  EXPECT_FALSE(create_list(lists, panel));
  panel.new_name = "  งานวัด  ";
  EXPECT_TRUE(create_list(lists, panel));
  panel.new_name = "คุณแก้ว";
  create_list(lists, panel);
  EXPECT_EQ(lists[0].name, "งานวัด");
  EXPECT_EQ(panel.selected, 1u);
  EXPECT_TRUE(panel.new_name.empty());

  // The arming belongs to list 0: choosing list 1 hides it and coming back shows it again, so the
  // second press deletes the list that was armed.
  panel.selected = 0;
  EXPECT_FALSE(press_delete(lists, panel));
  panel.selected = 1;
  EXPECT_FALSE(delete_is_armed(panel));
  panel.selected = 0;
  EXPECT_TRUE(delete_is_armed(panel));
  EXPECT_TRUE(press_delete(lists, panel));
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].name, "คุณแก้ว");
  EXPECT_EQ(panel.selected, 0u);
  EXPECT_FALSE(panel.armed_delete);

  // A place past the end is brought back to a list that exists.
  panel.selected = 4;
  keep_selection(lists, panel);
  EXPECT_EQ(panel.selected, 0u);
}

TEST(SetListEdits, MovesAndRemovesEntriesKeepingTheOthersInOrder) {
  config::SetList list;
  for (const char* id : {"A", "B", "C", "D"}) list.items.push_back({.song = {.id = id}});
  const auto ids = [&] {
    std::string text;
    for (const auto& item : list.items) text += item.song.id;
    return text;
  };
  // Neither end can be passed, so both calls change nothing.
  move_entry(list, 0, -1);
  move_entry(list, 3, +1);
  EXPECT_EQ(ids(), "ABCD");
  move_entry(list, 1, +1);
  EXPECT_EQ(ids(), "ACBD");
  move_entry(list, 3, -1);
  EXPECT_EQ(ids(), "ACDB");
  // ACDB loses the C at 1; index 9 is past the end and is ignored.
  remove_entry(list, 1);
  remove_entry(list, 9);
  EXPECT_EQ(ids(), "ADB");
}

class SetListSearchTest : public SetListTest {
 protected:
  SetListSearchTest() {
    for (const auto* id : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"}) player.write_song(id);
    // The search works on the library's database, which learns of the files by this scan.
    player.scan_songs();
  }
  const songdb::SongDb& db() { return player->library.db(); }
  SetListSearch search;
};

TEST_F(SetListSearchTest, SearchesOncePerChangeOfTheText) {
  search.text = "S";
  EXPECT_TRUE(refresh_search(search, db()));
  search.text = "So";
  EXPECT_TRUE(refresh_search(search, db()));
  EXPECT_FALSE(refresh_search(search, db()));
  EXPECT_EQ(search.results.size(), 8u);
  // Eight songs match, while shown_hits() stops at six.
  EXPECT_EQ(shown_hits(search, db()).size(), 6u);

  search.text = "  ";
  // Blank text empties the results without a search, hence false.
  EXPECT_FALSE(refresh_search(search, db()));
  EXPECT_THAT(search.results, IsEmpty());
}

TEST_F(SetListSearchTest, APickedSongTakesItsKeyAndSpeedIntoTheList) {
  search.text = "A3";
  refresh_search(search, db());
  pick_song(search, *shown_hits(search, db()).front());
  step_key(search.picked.value(), +1);
  step_key(*search.picked, +1);
  // One step is 5 percent: 100 becomes 95.
  step_speed(*search.picked, -percent_step);
  config::SetList list;
  add_picked(list, search);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].song.id, "A3");
  EXPECT_EQ(list.items[0].key, 2);
  EXPECT_EQ(speed_percent(list.items[0].speed), 95);
  EXPECT_TRUE(search.text.empty());
  EXPECT_THAT(search.results, IsEmpty());
  EXPECT_FALSE(search.picked);
}

TEST_F(SetListSearchTest, KeyAndSpeedStepsStopAtTheirEnds) {
  SetListPick pick;
  // Without the ends at 12 and -12, the thirty steps up would reach 30, and the thirty down from
  // 12 would reach -18.
  for (int i = 0; i < 30; ++i) step_key(pick, +1);
  EXPECT_EQ(pick.key, 12);
  for (int i = 0; i < 30; ++i) step_key(pick, -1);
  EXPECT_EQ(pick.key, -12);
  // From 100 percent, 30 steps of 5 would reach 250, and 40 steps down from 200 would reach 0.
  for (int i = 0; i < 30; ++i) step_speed(pick, +percent_step);
  EXPECT_EQ(speed_percent(pick.speed), 200);
  for (int i = 0; i < 40; ++i) step_speed(pick, -percent_step);
  EXPECT_EQ(speed_percent(pick.speed), 50);
}

TEST_F(SetListSearchTest, AChangedTextDropsThePickAndARescanFindsTheHitsAgain) {
  search.text = "A";
  refresh_search(search, db());
  pick_song(search, *shown_hits(search, db()).front());
  EXPECT_FALSE(refresh_search(search, db()));
  EXPECT_TRUE(search.picked);  // cancelling would bring the same hits back
  search.text = "A2";
  refresh_search(search, db());
  EXPECT_FALSE(search.picked);

  const std::size_t before = search.results.size();
  player.write_song("A20");
  player.scan_songs();
  EXPECT_TRUE(shown_hits(search, db()).empty());  // never a position of the old list
  // The text is still A2, yet the new database calls for a fresh search, which now finds A20 as
  // well.
  EXPECT_TRUE(refresh_search(search, db()));
  EXPECT_GT(search.results.size(), before);
}

}  // namespace
}  // namespace zov::player
