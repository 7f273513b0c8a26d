// The LED sign's and the stage lights' windows, as the host reaches and uses them.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <algorithm>
#include <cstdlib>

#include "app/app.h"
#include "app/life_cycle.h"
#include "app/shell.h"
#include "config/settings.h"
#include "lights/lights_state.h"
#include "support/test_screen.h"

namespace zov::player {
namespace {

// Does nothing unless ZOV_SHOTS names a folder, so an ordinary run writes no pictures. With it
// set, the name becomes the file's name: "tools_group" is saved as tools_group.png in that folder.
void shot(gui::Harness& screen, std::string_view name) {
  if (const char* folder = std::getenv("ZOV_SHOTS")) screen.save_png(fmt::format("{}/{}.png", folder, name));
}

TEST(LedWindow, OpensFromTheToolsGroupAndKeepsTexts) {
  TestScreen player;
  auto& screen = player.screen();
  // This is a reference into the running player's settings, so each check below reads what the
  // window has just written, and a direct write here is what the window draws next.
  config::LedConfig& led = player->settings.stage.led;
  screen.click(gui::Target("เครื่องมือเสริม — คลิกเพื่อเลือก มินิเกม ปฏิทิน/สภาพอากาศ หรือป้าย LED"));
  shot(screen, "tools_group");
  screen.click(
      gui::Target("ป้าย LED — พิมพ์ข้อความแจ้งข้อมูลให้คนหน้าเวทีเห็นบนจอ 1 / จอ 2 (เลื่อน นิ่ง หรือกะพริบ) "
                  "คลิกเพื่อเปิดหน้าต่างตั้งค่าป้าย · สีเขียว = ป้ายกำลังขึ้นจอ"));
  ASSERT_TRUE(screen.shows("แจ้งข้อมูลให้คนหน้าเวที"));

  screen.click("พิมพ์ข้อความที่จะขึ้นป้าย");
  // The blanks at both ends are there to be cut: the kept entry must come out without them.
  // Keeping a text must not light the sign either, which is why led.on is checked right after.
  screen.type("  ยินดีต้อนรับ  ");
  screen.click("เก็บข้อความนี้ไว้");
  EXPECT_EQ(led.saved, std::vector<std::string>{"ยินดีต้อนรับ"});
  EXPECT_FALSE(led.on);
  // With the field emptied, only a click on the kept entry can bring the text back. That one click
  // both fills in the text and turns the sign on.
  led.text.clear();
  screen.click("ยินดีต้อนรับ");
  EXPECT_TRUE(led.on);
  EXPECT_EQ(led.text, "ยินดีต้อนรับ");

  // The list is filled to its limit of 24 with a marked first entry. Keeping one more drops that
  // entry from the front and appends at the back, so the size stays 24. The repeated "x" entries
  // are not merged.
  led.saved.assign(24, "x");
  led.saved.front() = "oldest";
  screen.click("เก็บข้อความนี้ไว้");
  EXPECT_EQ(led.saved.size(), 24u);
  EXPECT_EQ(led.saved.front(), "x");
  EXPECT_EQ(led.saved.back(), "ยินดีต้อนรับ");

  screen.click("กะพริบ");
  EXPECT_EQ(led.mode, 2);
  screen.click("ฟ้า");
  EXPECT_EQ(led.color, 4u);
  screen.click(gui::Target("ปิดหน้าต่างนี้ (ป้ายที่เปิดอยู่ยังขึ้นจอต่อ)"));
  EXPECT_FALSE(player->shell.led_window_open);
  EXPECT_TRUE(led.on);
}

TEST(LedWindow, TheSignShowsAnEditInTheFrameThatMakesIt) {
  TestScreen player;
  auto& screen = player.screen();
  player->settings.stage.led.on = true;
  player->shell.led_window_open = true;
  screen.settle();
  screen.click("พิมพ์ข้อความที่จะขึ้นป้าย");
  // The event is queued by hand and a single frame is run, so there is no later frame in which a
  // sign drawn from the old text could catch up. A sign that lagged by one frame would give a
  // count of 1.
  screen.next_input().events.push_back(gui::TextEvent{"ยินดีต้อนรับ"});
  screen.step();
  const auto texts = screen.texts();
  EXPECT_EQ(std::ranges::count(texts, std::string("ยินดีต้อนรับ")), 2) << "in the field and on the sign";
}

TEST(LightsWindow, OpensFromTheMenuAndPreviewsTheRig) {
  TestScreen player;
  auto& screen = player.screen();
  lights::LightsState& lights = player->lights;
  screen.right_click(gui::Vec2{300, 200});
  screen.click("ควบคุมไฟเวที…");
  ASSERT_TRUE(lights.window_open);
  screen.settle();
  ASSERT_TRUE(screen.shows("ยังไม่ได้ส่งสัญญาณ — วงกลมด้านล่างเป็นตัวอย่างสีที่ไฟจะติด ลองกดเล่นได้เลยโดยยังไม่ต่อไฟ"));
  // Half of a full 255 is 127.5, which the preview shows as 128. The frames run by settle bring
  // the preview up to date, so it must come before the check.
  lights.config.master = 0.5f;
  screen.settle();
  ASSERT_EQ(lights.preview.size(), 4u);
  EXPECT_EQ(lights.preview[0], (config::Rgb{128, 0, 30}));

  screen.click("ดับไฟทั้งหมด");
  EXPECT_TRUE(lights.blackout);
  EXPECT_EQ(lights.preview[0], (config::Rgb{0, 0, 0}));
  // A second click on the same button lifts the blackout again, so that it does not carry over
  // into the identify step.
  screen.click("ดับไฟทั้งหมด");

  screen.click("ชี้ตัว");
  // The field holds the index of the fixture being pointed out. That fixture shows full white
  // although the master still stands at 0.5, so identifying is not dimmed.
  EXPECT_EQ(lights.identify, 0u);
  EXPECT_FALSE(lights.save_due);  // identify is not saved
  EXPECT_EQ(lights.preview[0], (config::Rgb{255, 255, 255}));

  // Address 40 is put out of line on purpose. Adding a fixture lays the addresses out afresh,
  // which brings this one back to 4, and unlike identify it marks the configuration for saving.
  lights.config.fixtures[1].address = 40;
  screen.click(fmt::format("{} {}", "\uE13D", "เพิ่มไฟ"));
  ASSERT_EQ(lights.config.fixtures.size(), 5u);
  EXPECT_EQ(lights.config.fixtures[1].address, 4);
  EXPECT_EQ(lights.config.fixtures[4].name, "PAR 5");
  EXPECT_TRUE(lights.save_due);
}

TEST(LightsWindow, SwitchesTheRigAndShowsItsTrouble) {
  TestScreen player;
  auto& screen = player.screen();
  lights::LightsState& lights = player->lights;
  lights.window_open = true;
  screen.settle();
  // No part of an IPv4 address can exceed 255, so this one must be refused. The switch still goes
  // on, and the window tells the trouble once the player has run for a moment.
  lights.config.ip = "999.1.1.1";
  screen.click("○ ระบบไฟ: ปิดอยู่");
  EXPECT_TRUE(lights.on);
  player.advance(0.1);
  screen.settle();
  EXPECT_TRUE(screen.shows("ที่อยู่ IP ของกล่องควบคุมไฟไม่ถูกต้อง (ต้องเป็นเลข 4 ชุด เช่น 192.168.1.50)"));
  screen.click("● ระบบไฟ: เปิดอยู่");
  EXPECT_FALSE(lights.on);
  EXPECT_GE(lights.output.zero_frames, 4);  // five dark packets, of which the click's frame may have sent one
  // The count holds the dark packets still to be sent after the switch goes off. Half a second of
  // running is enough to bring it down to 0.
  player.advance(0.5);
  EXPECT_EQ(lights.output.zero_frames, 0);
}

// A theme file dropped onto the window, among other files, as the system delivers a drop.
TEST(ThemeDrop, InstallsFromTheWindowAndIsKeptAfterARestart) {
  TestScreen player;
  auto& screen = player.screen();
  const std::string theme = player.folder.write(
      "Downloads/night.zovtheme",
      R"({"zovtheme": 1, "name": "Night Market", "base": "#201030", "text": "#FFF0E0", "accent": "#FF5090",
          "fx": "parade"})");
  // The theme stands second in the drop, so it has to be picked out from among files of other
  // kinds and not just taken from the front.
  screen.next_input().dropped_files = {player.folder / "Downloads/song.mp3", theme};
  screen.settle();
  EXPECT_TRUE(screen.shows(
      "ติดตั้งธีม \"Night Market\" สำเร็จ และใช้งานทันทีแล้ว — เลือกกลับมาใช้ภายหลังได้ที่ ตั้งค่า › จอแสดงผล › ธีมที่สั่งทำ"));
  EXPECT_EQ(player->settings.skins.theme_custom.accent, (config::Rgb{0xFF, 0x50, 0x90}));
  shot(screen, "theme_dropped");

  // Saving and then starting the player again makes the checks below read what was stored, not
  // what the drop left in memory.
  save(player);
  player.start();
  ASSERT_EQ(player->settings.skins.my_themes.size(), 1u);
  EXPECT_EQ(player->settings.skins.my_themes[0].name, "Night Market");
  EXPECT_EQ(player->settings.skins.skin, config::Skin::custom);
}

TEST(StageWindows, LookRightInEachLanguageAndSize) {
  for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
    for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
      // Each of the six pairs of size and language gets a player of its own, so no open window or
      // scroll position carries over. The settings are filled in through the callback.
      TestScreen player({.settings =
                             [&](config::Settings& settings) {
                               settings.ui.language = language;
                               settings.stage.led = {.on = true,
                                                     .text = "ขอเชิญร่วมร้องเพลง",
                                                     .saved = {"ยินดีต้อนรับ", "พักครึ่ง 15 นาที"}};
                             }},
                        size);
      auto& screen = player.screen();
      player->shell.led_window_open = true;
      screen.settle();
      // The language goes into the name as its number and the size as its width, so the six rounds
      // do not overwrite each other's pictures.
      shot(screen, fmt::format("led_{}_{}", static_cast<int>(language), size.x));
      player->shell.led_window_open = false;
      player->lights.window_open = true;
      screen.settle();
      shot(screen, fmt::format("lights_{}_{}", static_cast<int>(language), size.x));
      // The wheel is turned over the middle of the window to bring the lower rows into view for a
      // third picture.
      screen.wheel(gui::Vec2{size.x / 2, 300}, -12);
      shot(screen, fmt::format("lights_rows_{}_{}", static_cast<int>(language), size.x));
      EXPECT_FALSE(screen.texts().empty());
    }
  }
}

}  // namespace
}  // namespace zov::player
