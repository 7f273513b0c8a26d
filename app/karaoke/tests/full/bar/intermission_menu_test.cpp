#include <gmock/gmock.h>

#include "app/dialogs.h"
#include "config/settings.h"
#include "full/bar/bar_widgets.h"
#include "media/media.h"
#include "media/mp3_player.h"
#include "support/test_screen.h"
#include "zov_base/file.h"

namespace zov::player {
namespace {

constexpr std::string_view intermission_tip =
    "โหมดคั่นเวลา: ปิดอยู่ — คลิกเพื่อเปิด เปิดเพลงพื้นหลังจากไฟล์ MP3 ที่เลือกเมื่อไม่มีเพลงในคิว (คลิกขวา: "
    "เลือกเพลงและความดัง)";

// The intermission button's menu tells how many files the background music holds, asks the system for more
// through its dialogs, and clears the list alone: the chosen files stay on the disk.
TEST(IntermissionMenu, TellsWhatTheMusicHoldsAndClearsTheListButNotTheFiles) {
  TestScreen player;
  auto& screen = player.screen();
  player->settings.intermission.on = false;
  const auto song = player.folder.write("music/rain.mp3", "");
  player->settings.intermission.paths = {player.folder / "music"};
  set_playlist(player->media.intermission, {song, player.folder / "music/wind.mp3"});
  std::vector<platform::DialogRequest> shown;
  player.host.dialogs = [&](const platform::DialogRequest& request) {
    shown.push_back(request);
    return std::vector<std::string>{};
  };
  const auto open_menu = [&] {
    if (!screen.find(intermission_tip)) screen.click(ui::bar::glyph::sound_aids);
    screen.right_click(intermission_tip);
  };

  open_menu();
  EXPECT_TRUE(screen.shows("เลือกไว้ 2 ไฟล์"));
  EXPECT_TRUE(screen.shows("ความดังเพลงพื้นหลัง"));
  EXPECT_FALSE(screen.shows("\u266A rain")) << "nothing plays, so no track is named";
  if (const char* folder = std::getenv("ZOV_BAR_SHOTS"))
    screen.save_png(fmt::format("{}/intermission-menu.png", folder));
  screen.click("ล้างรายการ");
  EXPECT_TRUE(player->settings.intermission.paths.empty());
  EXPECT_TRUE(player->media.intermission.tracks.empty());
  EXPECT_TRUE(is_file(song));

  open_menu();
  EXPECT_TRUE(screen.shows("ยังไม่ได้เลือกไฟล์เสียง"));
  screen.click("ล้างรายการ");  // nothing left to clear: the button is off and the menu stays
  EXPECT_TRUE(screen.shows("ยังไม่ได้เลือกไฟล์เสียง"));
  screen.click("เพิ่มโฟลเดอร์เพลง");
  player.wait_for([&] { return !player->dialogs.is_open(); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].pick, platform::DialogRequest::Pick::folder);
  EXPECT_FALSE(screen.shows("ยังไม่ได้เลือกไฟล์เสียง")) << "a choice closes the menu";
}

}  // namespace
}  // namespace zov::player
