#include <gmock/gmock.h>

#include "app/shell.h"
#include "config/settings.h"
#include "flow/play_queue.h"
#include "full/bar/bar_commands.h"
#include "full/bar/bar_widgets.h"
#include "search/search_box.h"
#include "support/test_screen.h"
#include "synth/mixer.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_fixtures/songs.h"

namespace zov::player {
namespace {

using testing::ElementsAre;
using ui::bar::BarItem;

std::vector<std::string_view> keys(const std::vector<BarItem>& items) {
  std::vector<std::string_view> keys;
  for (const auto& item : items) keys.push_back(item.key);
  return keys;
}

TEST(BarStrip, StandsInSectionsFromTheRightAndKeepsTheGroupsMembersAside) {
  std::vector<BarItem> items;
  for (const auto* key :
       {"full", "mini", "level", "settings", "commands", "mixer", "melody", "chords", "score", "drums",
        "medley", "queue", "perform", "pads", "notes", "game", "unknown"}) {
    items.push_back({.key = key});
  }
  const auto advanced = ui::bar::arrange(items, true);
  EXPECT_THAT(keys(advanced.buttons),
              ElementsAre("unknown", "full", "mini", "settings", "commands", "perform", "mixer", "pads",
                          "score", "notes", "chords", "melody", "medley", "queue"));
  EXPECT_THAT(keys(advanced.members), ElementsAre("level", "drums", "game"));

  const auto normal = ui::bar::arrange(items, false);
  EXPECT_THAT(keys(normal.buttons), ElementsAre("unknown", "full", "mini", "settings", "perform", "score",
                                                "notes", "chords", "melody", "medley", "queue"));
  EXPECT_THAT(keys(normal.members), ElementsAre("level", "game"));
}

TEST(BarWidgets, CountBadgeStopsAtNinetyNine) {
  EXPECT_EQ(ui::bar::badge_text(0), "0");
  EXPECT_EQ(ui::bar::badge_text(99), "99");
  EXPECT_EQ(ui::bar::badge_text(100), "99+");
}

TEST(Bar, PlaysPausesStopsAndShowsWhatComesNext) {
  TestScreen player;
  auto& screen = player.screen();
  EXPECT_TRUE(screen.shows("พิมพ์ชื่อเพลงเพื่อค้นหา"));
  queue_song(player, player.write_song({.id = "A1", .title = "ดอกไม้"}));
  player.advance(0.5);
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing);
  EXPECT_TRUE(screen.shows("คิวว่าง"));

  queue_song(player, player.write_song({.id = "B2", .title = "ลมหนาว"}));
  screen.step();
  EXPECT_TRUE(screen.shows("ลมหนาว"));

  screen.click("พัก (F6)");
  EXPECT_EQ(player->synth.transport.play_state, PlayState::paused);
  screen.click("เล่น (F5)");
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing);
  screen.click("หยุดและกลับไปต้นเพลง (F7)");
  EXPECT_EQ(player->synth.transport.play_state, PlayState::stopped);
}

TEST(Bar, MutesAndGivesTheVolumeBack) {
  TestScreen player;
  auto& screen = player.screen();
  player->synth.mixer.volume = 0.5f;
  screen.click("ปิดเสียง");
  EXPECT_EQ(player->synth.mixer.volume, 0);
  screen.click("เปิดเสียง");
  EXPECT_EQ(player->synth.mixer.volume, 0.5f);

  TestScreen fresh;
  fresh->synth.mixer.volume = 0.001f;  // as good as silent
  fresh.screen().click("เปิดเสียง");
  EXPECT_EQ(fresh->synth.mixer.volume, 0.8f);
}

TEST(Bar, TheVolumeSlidesOutAndFollowsThePointer) {
  TestScreen player;
  auto& screen = player.screen();
  screen.hover("ปิดเสียง");
  const gui::Rect reach = screen.rect_of("ระดับเสียงดนตรี");
  const auto at =
      [&](float fraction) {  // the track runs from 4 points inside the left edge to 6 inside the right
        return gui::Vec2{std::lerp(reach.left() + 4, reach.right() - 6, fraction), reach.center().y};
      };
  screen.click(at(0.25f));
  EXPECT_NEAR(player->synth.mixer.volume, 0.25f, 1e-4f);
  screen.drag(at(0.25f), at(0.9f));
  EXPECT_NEAR(player->synth.mixer.volume, 0.9f, 1e-4f);
  screen.drag(at(0.9f), at(1.5f));
  EXPECT_EQ(player->synth.mixer.volume, 1);
}

TEST(Bar, SeeksWhereTheStripIsClicked) {
  TestScreen player;
  queue_song(player, player.write_song({.id = "A1", .title = "ดอกไม้"}));
  player.advance(0.2);
  auto& screen = player.screen();
  const double length = song_length(player->synth);
  ASSERT_GT(length, 0);
  screen.click(gui::Vec2{640, 780 - 74 + 8});  // the seek strip along the bar's top edge, at its middle
  player.advance(0.05);
  EXPECT_NEAR(song_position(player->synth), length / 2, 1.0);
}

TEST(Bar, CommandsSwitchWhatTheirTooltipsSay) {
  TestScreen player;
  auto& screen = player.screen();
  player->settings.score_enabled = false;
  screen.click("ให้คะแนนร้อง: ปิดอยู่ — คลิกเพื่อเปิด");
  EXPECT_TRUE(player->settings.score_enabled);

  player->settings.chords_hidden = true;
  screen.step();
  screen.click("คอร์ด: ปิดอยู่ — คลิกเพื่อเปิดคอร์ดกลับมา");
  EXPECT_FALSE(player->settings.chords_hidden);

  screen.click("คิวเพลง (↑)");
  EXPECT_TRUE(player->search.queue_open);
  screen.click("คิวเพลง (↑)");
  EXPECT_FALSE(player->search.queue_open);
}

TEST(Bar, AGroupsPopupClosesOnAChoiceAndOnAClickElsewhere) {
  TestScreen player;
  auto& screen = player.screen();
  player->settings.auto_level = false;
  const std::string level_off =
      "ปรับเสียงเพลงให้ดังเท่ากัน: ปิดอยู่ — คลิกเพื่อให้โปรแกรมปรับความดังให้เองทุกเพลง (คลิกขวา: เลือกระดับ)";
  const std::string level_on =
      "ปรับเสียงเพลงให้ดังเท่ากัน: เปิดอยู่ — โปรแกรมปรับความดังให้เองทุกเพลง (คลิกเพื่อปิดแล้วปรับเอง · คลิกขวา: เลือกระดับ)";
  const std::string group_tip =
      "เสียงช่วยร้อง — คลิกเพื่อเลือก ปรับเสียงเพลงให้ดังเท่ากัน · โหมดคั่นเวลา · เมโทรนอมและจังหวะกลอง";
  EXPECT_FALSE(screen.find(level_off));
  screen.click(ui::bar::glyph::sound_aids);
  screen.advance(1.5);
  EXPECT_FALSE(screen.shows(group_tip)) << "the group's tooltip would cover its popup";
  screen.click(level_off);
  EXPECT_TRUE(player->settings.auto_level);
  EXPECT_FALSE(screen.find(level_on));

  screen.click(ui::bar::glyph::sound_aids);
  EXPECT_TRUE(screen.find(level_on));
  screen.click(gui::Vec2{400, 200});
  EXPECT_FALSE(screen.find(level_on));
}

}  // namespace
}  // namespace zov::player
