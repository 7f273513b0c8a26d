/*
 * Exercises the set list window from making a list to playing it, on a library of three scanned
 * songs. Input goes through the screen's boxes and buttons, while results are read from the
 * settings, where the lists live, and from the player, queue and transport that a loaded list
 * reaches. Some tests put lists straight into the settings or set the window's state, then settle
 * the screen so that the next click meets what was drawn from it. Show mode is covered too: it
 * hides the editing, and a banner can end it.
 */
#include "full/setlist/setlist_window.h"

#include <gmock/gmock.h>

#include "app/screen_actions.h"
#include "app/shell.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "library/library.h"
#include "setlist/set_list_panel.h"
#include "support/test_screen.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_fixtures/songs.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

// Finds the search box for typing, and proves in show mode that the box is gone.
constexpr std::string_view search_hint = "พิมพ์ชื่อเพลง ศิลปิน หรือรหัส";

class SetListWindowTest : public testing::Test {
 protected:
  // Two of the titles begin with the same syllable, so one search gives two hits and the order and
  // the hiding of hits can be tested. The scan comes after the files are written, or the library
  // would not hold them.
  SetListWindowTest() {
    player.write_song({.id = "A1", .title = "ดอกไม้", .artist = "ต่าย"});
    player.write_song({.id = "A2", .title = "ดอกรัก", .artist = "ต่าย"});
    player.write_song({.id = "B1", .title = "ลมหนาว", .artist = "ไผ่"});
    player.scan_songs();
  }

  gui::Harness& screen() { return player.screen(); }
  // A reference to the live settings: a test that assigns to it changes what the window shows at
  // its next frame.
  std::vector<config::SetList>& lists() { return player->settings.library.setlists; }

  // Needs the window open and drawn, since it works by its labels.
  void new_list(std::string_view name) {
    screen().click("ชื่องานหรือชื่อคนร้อง");
    screen().type(name);
    screen().click("สร้างรายการใหม่");
  }
  void search(std::string_view text) {
    screen().click(search_hint);
    screen().type(text);
  }

  TestScreen player;
};

TEST_F(SetListWindowTest, CtrlPOpensItAndANameOfSpacesMakesNoList) {
  screen().press(gui::Key::p, gui::ctrl);
  EXPECT_TRUE(player->setlist.open);
  EXPECT_TRUE(screen().shows("ยังไม่มีเซ็ตลิสต์"));
  new_list("   ");
  EXPECT_TRUE(lists().empty());
  // The name is put in the box's state directly; the list made from it has lost the spaces at both
  // ends.
  player->setlist.new_name = "  งานวัด ";
  screen().settle();
  screen().click("สร้างรายการใหม่");
  ASSERT_EQ(lists().size(), 1u);
  EXPECT_EQ(lists()[0].name, "งานวัด");
  EXPECT_TRUE(screen().shows("ยังไม่มีเพลงในลิสต์นี้"));

  screen().press(gui::Key::p, gui::ctrl);
  EXPECT_FALSE(player->setlist.open);
}

TEST_F(SetListWindowTest, EnterTakesTheFirstHitAndAPickedSongKeepsItsKeyAndTempo) {
  player->setlist.open = true;
  screen().settle();
  new_list("คุณแก้ว");
  search("ดอก");
  // With no hit picked, Enter adds the first one at key 0 and full speed.
  screen().press(gui::Key::enter);
  ASSERT_EQ(lists()[0].items.size(), 1u);
  // A copy, as adding the second song may move the list's items in memory.
  const config::SetItem first = lists()[0].items[0];
  EXPECT_EQ(first.key, 0);
  EXPECT_EQ(first.speed, 1);
  EXPECT_TRUE(player->setlist.search.text.empty());
  EXPECT_TRUE(screen().ctx().is_typing());  // the next song can be typed at once

  // Typed without a click on the box, which would fail if adding a song had taken the focus away.
  screen().type("ลม");
  screen().click("B1  ลมหนาว — ไผ่");
  screen().click("เพิ่มคีย์ขึ้นครึ่งเสียง");
  screen().click("เพิ่มคีย์ขึ้นครึ่งเสียง");
  // Two half steps up make +2, and one step of 5% down makes 0.95. Enter must then add the song
  // with both.
  screen().click("ลดความเร็วลง 5%");
  EXPECT_TRUE(screen().shows("+2"));
  EXPECT_TRUE(screen().shows("95%"));
  screen().press(gui::Key::enter);
  ASSERT_EQ(lists()[0].items.size(), 2u);
  EXPECT_EQ(lists()[0].items[1].song.id, "B1");
  EXPECT_EQ(lists()[0].items[1].key, 2);
  EXPECT_DOUBLE_EQ(lists()[0].items[1].speed, 0.95);
  EXPECT_TRUE(screen().shows("2 เพลง"));
}

// The window opens at its own height, with a short list and its button in view, and its rows keep to the
// content's width, so that it ends left of the key panel of a small screen.
TEST_F(SetListWindowTest, OpensAtItsSizeWithTheRowsInsideIt) {
  player->setlist.open = true;
  screen().settle();
  new_list("งานวัด");
  for (const std::string_view song : {"ดอกไม้", "ดอกรัก", "ลมหนาว"}) {
    search(song);
    screen().press(gui::Key::enter);
  }
  ASSERT_EQ(lists()[0].items.size(), 3u);
  EXPECT_TRUE(screen().shows("เพิ่มลิสต์นี้เข้าคิวในโปรแกรม"));
  // The rows are measured from the window title's left edge, so the check does not depend on where
  // the window stands.
  const float left = screen().rect_of("เซ็ตลิสต์").left();
  EXPECT_LE(screen().rect_of("เอาเพลงนี้ออกจากรายการ").right(), left + 590);
}

TEST_F(SetListWindowTest, CancelBringsTheHitsBackWithoutSearchingAgain) {
  player->setlist.open = true;
  screen().settle();
  new_list("งาน");
  search("ดอก");
  // Counted once the hits are there; the count must not move when a song is picked and let go.
  const auto searches = player->setlist.search.searches;
  screen().click("A2  ดอกรัก — ต่าย");
  EXPECT_FALSE(screen().shows("A1  ดอกไม้ — ต่าย"));
  screen().click("ยกเลิก");
  EXPECT_TRUE(screen().shows("A1  ดอกไม้ — ต่าย"));
  // Time for a delayed search to start, if cancelling had asked for one.
  screen().advance(2);
  EXPECT_EQ(player->setlist.search.searches, searches);
}

TEST_F(SetListWindowTest, LoadsTheListAndDeletesOnlyOnTheSecondPress) {
  lists() = {{.name = "งานวัด",
              .items = {{.song = *player->library.song_by_uid("A1"), .key = 2},
                        {.song = *player->library.song_by_uid("B1")}}},
             {.name = "คุณแก้ว"}};
  player->setlist.open = true;
  screen().settle();
  // Of the two songs the first plays at once with its stored key, and only the second goes to the
  // queue.
  screen().click("เพิ่มลิสต์นี้เข้าคิวในโปรแกรม");
  EXPECT_EQ(player->playing.current->song.id, "A1");
  EXPECT_EQ(player->synth.transport.key, 2);
  EXPECT_EQ(player->queue.songs.size(), 1u);
  EXPECT_THAT(player.take_toasts(), ElementsAre("โหลดลิสต์แล้ว: เล่นเพลงแรก อีก 1 เพลงอยู่ในคิว"));

  screen().click("ลบรายการนี้");
  EXPECT_TRUE(screen().shows("กดอีกครั้งเพื่อลบจริง"));
  // The confirmation belongs to the list it was asked for: the other list shows the plain button,
  // and going back finds the first still waiting for its second press.
  player->setlist.selected = 1;
  screen().settle();
  EXPECT_TRUE(screen().shows("ลบรายการนี้"));
  player->setlist.selected = 0;
  screen().settle();
  screen().click("กดอีกครั้งเพื่อลบจริง");
  ASSERT_EQ(lists().size(), 1u);
  EXPECT_EQ(lists()[0].name, "คุณแก้ว");
}

TEST_F(SetListWindowTest, ShowModeHidesTheEditingAndOffersOnlyTheQueueOverASong) {
  lists() = {
      {.name = "งานวัด", .items = {{.song = *player->library.song_by_uid("A1"), .key = 2, .speed = 0.95}}}};
  start_song(player, *player->library.song_by_uid("B1"));
  // Lets the song get going, since the button's words depend on a song playing under show mode.
  player.advance(0.3);
  set_show_lock(player, true);
  player->setlist.open = true;
  screen().settle();
  EXPECT_TRUE(screen().shows("คีย์ +2  95%"));
  EXPECT_FALSE(screen().shows("ชื่อรายการ"));
  EXPECT_FALSE(screen().shows(search_hint));
  EXPECT_FALSE(screen().shows("เลื่อนขึ้น"));

  // The button that would load the list now carries the reason why it does not; the click leaves
  // B1 playing and queues nothing, as the single song in the queue below shows.
  screen().click("โหมดแสดงเปิดอยู่และมีเพลงเล่นอยู่ — ใช้ปุ่มใส่คิวแทน");
  EXPECT_EQ(player->playing.current->song.id, "B1");
  screen().click("ใส่เพลงนี้ต่อท้ายคิว");
  EXPECT_EQ(player->queue.songs.size(), 1u);
}

// The key's drag value is a plain whole number; the one label of show mode gives its sign, +0 too.
TEST_F(SetListWindowTest, TheKeyIsAWholeNumberToEditAndSignedInShowMode) {
  const songdb::Song song = *player->library.song_by_uid("A1");
  // One song three times, with a raised, an unset and a lowered key. The speed is left out and
  // shows as 100%.
  lists() = {{.name = "งาน", .items = {{.song = song, .key = 3}, {.song = song}, {.song = song, .key = -3}}}};
  player->setlist.open = true;
  screen().settle();
  for (const std::string_view text : {"คีย์ 3", "คีย์ 0", "คีย์ -3"}) EXPECT_TRUE(screen().shows(text)) << text;
  EXPECT_FALSE(screen().shows("คีย์ +3"));

  set_show_lock(player, true);
  screen().settle();
  for (const std::string_view text : {"คีย์ +3  100%", "คีย์ +0  100%", "คีย์ -3  100%"})
    EXPECT_TRUE(screen().shows(text)) << text;
}

TEST_F(SetListWindowTest, TheBannerEndsShowModeWithOneClick) {
  EXPECT_FALSE(screen().shows("โหมดแสดง — ปุ่มอันตรายถูกล็อก"));
  set_show_lock(player, true);
  // Empties the toasts so far, so that the check below sees only the one from the unlocking.
  player.take_toasts();
  screen().settle();
  const gui::Rect banner = screen().rect_of("โหมดแสดง — ปุ่มอันตรายถูกล็อก");
  EXPECT_LT(banner.top(), 30);
  screen().click("ปลดล็อก");
  EXPECT_FALSE(player->shell.show_lock);
  EXPECT_THAT(player.take_toasts(), ElementsAre("โหมดแสดงปิดแล้ว"));
  EXPECT_FALSE(screen().shows("โหมดแสดง — ปุ่มอันตรายถูกล็อก"));
}

}  // namespace
}  // namespace zov::player
