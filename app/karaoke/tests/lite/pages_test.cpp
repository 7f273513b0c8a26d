#include <gmock/gmock.h>

#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "library/library.h"
#include "lite/lite_ids.h"
#include "lite/widgets.h"
#include "search/search_box.h"
#include "support/lite_screen.h"
#include "synth/transport.h"
#include "zov_fixtures/songs.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

using lite::LitePage;

LitePage page_of(LiteScreen& player) {
  return lite::lite_page_open(player.screen().ctx());
}

int count_shown(gui::Harness& screen, std::string_view text) {
  return static_cast<int>(std::ranges::count(screen.texts(), std::string(text)));
}

// Songs whose titles all hold "รัก", and one that does not.
void write_love_songs(LiteScreen& player, int count) {
  for (int i = 0; i < count; ++i) {
    player.write_song(
        {.id = fmt::format("L{:03}", i), .title = fmt::format("รัก {:02}", i), .artist = "นักร้อง"});
  }
  player.write_song({.id = "X1", .title = "ลมหนาว"});
  player.scan_songs();
}

void open_search(LiteScreen& player) {
  player.screen().click("ค้นหาเพลง");
  ASSERT_EQ(page_of(player), LitePage::search);
}

// Rows are counted by their buttons, the note by its text.
TEST(LiteSearch, ShowsAtMostFortyRowsAndSaysSoOnlyWhenThereAreMore) {
  for (const int songs : {41, 40}) {
    LiteScreen player({}, {1024, 3600});  // tall enough to show every row
    write_love_songs(player, songs);
    auto& screen = player.screen();
    open_search(player);
    screen.type("รัก");
    EXPECT_EQ(player->library.query, "รัก");
    EXPECT_EQ(count_shown(screen, "เลือกเพลงนี้"), std::min(songs, 40)) << songs;
    EXPECT_EQ(screen.shows(trf("แสดง {} เพลงแรก พิมพ์เพิ่มเพื่อให้แคบลง", 40)), songs > 40) << songs;
  }
}

TEST(LiteSearch, SaysWhyNoSongShows) {
  LiteScreen empty;
  open_search(empty);
  empty.screen().type("รัก");
  EXPECT_TRUE(empty.screen().shows("ยังไม่มีเพลงในเครื่องนี้"));
  EXPECT_FALSE(empty.screen().shows("ไม่พบเพลงที่ค้นหา"));

  LiteScreen player;
  write_love_songs(player, 2);
  auto& screen = player.screen();
  open_search(player);
  EXPECT_TRUE(screen.shows("พิมพ์ตัวอักษรแรกของชื่อเพลง"));
  screen.type("   ");
  EXPECT_TRUE(screen.shows("พิมพ์ตัวอักษรแรกของชื่อเพลง"));
  EXPECT_EQ(count_shown(screen, "เลือกเพลงนี้"), 0);
  screen.type("zzzz");
  EXPECT_TRUE(screen.shows("ไม่พบเพลงที่ค้นหา ลองพิมพ์ให้สั้นลง"));
}

// The first pick sings at once and the next waits in the queue; each leaves the search empty for the next
// singer and goes back to the lyrics.
TEST(LiteSearch, APickSingsOrQueuesAndGoesBackToTheLyrics) {
  LiteScreen player;
  write_love_songs(player, 3);
  auto& screen = player.screen();
  for (const std::string_view title : {"รัก 01", "รัก 02"}) {
    open_search(player);
    screen.type(title);
    screen.click("เลือกเพลงนี้");
    EXPECT_EQ(page_of(player), LitePage::stage);
    EXPECT_EQ(player->library.query, "");
    EXPECT_FALSE(player->search.is_active()) << "the stage's own search box opened";
  }
  ASSERT_TRUE(player->playing.current);
  EXPECT_EQ(player->playing.current->song.title, "รัก 01");
  ASSERT_EQ(player->queue.songs.size(), 1u);
  EXPECT_EQ(player->queue.songs.front().title, "รัก 02");
  EXPECT_TRUE(screen.shows("คิว (1)"));
}

// Leaving the page without a pick: the stage shows no search of its own for the page's text, and the page
// has its text again when it opens again.
TEST(LiteSearch, KeepsItsTextOffTheStage) {
  LiteScreen player;
  write_love_songs(player, 3);
  auto& screen = player.screen();
  for (const std::string_view leave : {"ดูเนื้อเพลง", "คิว"}) {
    open_search(player);
    if (player->library.query.empty()) screen.type("รัก");
    EXPECT_EQ(count_shown(screen, "เลือกเพลงนี้"), 3);
    screen.click(leave);
    if (page_of(player) != LitePage::stage) lite::kept::page.set(screen.ctx(), LitePage::stage);
    screen.settle();
    ASSERT_EQ(page_of(player), LitePage::stage) << leave;
    EXPECT_FALSE(player->search.is_active()) << leave;
    EXPECT_FALSE(screen.shows("รัก")) << "the stage shows the page's search, after " << leave;
    open_search(player);
    EXPECT_EQ(player->library.query, "รัก");
    EXPECT_EQ(count_shown(screen, "เลือกเพลงนี้"), 3) << leave;
  }
}

// What a keyboard, a paste or a stray key may bring: a very long text, marks without their letter, control
// characters. None reaches the search as a control character, and none stops the page.
TEST(LiteSearch, TakesAnyTypingWithoutHarm) {
  LiteScreen player;
  write_love_songs(player, 2);
  auto& screen = player.screen();
  open_search(player);
  for (const std::string& typed : {std::string(10'000, 'a'), std::string("\u0E31\u0E49\u0E4C\u0EB4"),
                                   std::string("\x01\x1b\x7f"
                                               "รัก\n")}) {
    clear_search(player);
    screen.type(typed);
    EXPECT_FALSE(std::ranges::any_of(player->library.query, [](char c) { return c > 0 && c < 0x20; }));
  }
  EXPECT_EQ(player->library.query, "รัก");
  EXPECT_EQ(count_shown(screen, "เลือกเพลงนี้"), 2);
}

// A scan that drops songs leaves the hits of the last search pointing past the catalogue until it runs again.
TEST(LiteSearch, PassesOverHitsThatTheCatalogueNoLongerHolds) {
  LiteScreen player;
  write_love_songs(player, 2);
  auto& screen = player.screen();
  open_search(player);
  screen.type("รัก");
  player->library.hits.push_back(999);
  screen.settle();
  EXPECT_EQ(count_shown(screen, "เลือกเพลงนี้"), 2);
}

TEST(LiteQueue, SingsOrRemovesAnEntryAndNumbersTheRest) {
  LiteScreen player;
  auto& screen = player.screen();
  queue_song(player, player.write_song({.id = "A1", .title = "ดอกไม้"}));
  for (const auto& [id, title] : {std::pair{"B2", "ลมหนาว"}, {"C3", "ดอกรัก"}, {"D4", "ฝนตก"}})
    queue_song(player, player.write_song({.id = id, .title = title}));
  screen.click("คิว (3)");
  ASSERT_EQ(page_of(player), LitePage::queue);
  EXPECT_TRUE(screen.shows("1.") && screen.shows("2.") && screen.shows("3."));

  screen.click({"เอาออก", 1});
  EXPECT_EQ(page_of(player), LitePage::queue);
  ASSERT_EQ(player->queue.songs.size(), 2u);
  EXPECT_EQ(player->queue.songs[1].title, "ฝนตก");
  EXPECT_FALSE(screen.shows("3."));

  screen.click({"ร้องเลย", 0});
  EXPECT_EQ(page_of(player), LitePage::stage);
  EXPECT_EQ(player->playing.current->song.title, "ลมหนาว");
  ASSERT_EQ(player->queue.songs.size(), 1u);
  EXPECT_EQ(player->queue.songs.front().title, "ฝนตก");
}

TEST(LiteQueue, SaysHowToFillAnEmptyQueue) {
  LiteScreen player;
  player.screen().click("คิว");
  EXPECT_TRUE(player.screen().shows("ยังไม่มีเพลงรอร้อง"));
}

}  // namespace
}  // namespace zov::player
