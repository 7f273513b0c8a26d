#include <gmock/gmock.h>

#include <mutex>

#include "app/dialogs.h"
#include "config/settings.h"
#include "flow/play_queue.h"
#include "i18n/language.h"
#include "lite/lite_page.h"
#include "lite/sound_sets.h"
#include "lite/widgets.h"
#include "support/lite_screen.h"
#include "support/local_site.h"
#include "support/release_signer.h"
#include "synth/transport.h"
#include "update/updates.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

using namespace update::status;

void open_help(LiteScreen& player) {
  player.screen().click("ช่วยเหลือ");
  ASSERT_EQ(lite::lite_page_open(player.screen().ctx()), lite::LitePage::help);
}

bool shows_button(gui::Harness& screen, std::string_view label) {
  return std::ranges::count(screen.texts(), std::string(label)) == 1;
}

TEST(LiteHelp, ShowsEachUpdateStateAndOffersTheDownloadOrTheInstallWhenThereIsOne) {
  LiteScreen player({}, {1024, 1400});
  auto& screen = player.screen();
  open_help(player);
  struct Case {
    update::UpdateStatus status;
    std::string_view text;
  };
  const Case cases[] = {
      {Idle{}, "ยังไม่ได้ตรวจ"},
      {Checking{}, "กำลังตรวจหาเวอร์ชันใหม่…"},
      {UpToDate{}, "โปรแกรมเป็นรุ่นล่าสุดแล้ว"},
      {Available{}, "มีรุ่นใหม่ กดปุ่ม ดาวน์โหลดรุ่นใหม่"},
      {Downloading{}, "มีรุ่นใหม่ กำลังดาวน์โหลดให้เอง…"},
      {Ready{.path = "setup.exe"}, "รุ่นใหม่พร้อมติดตั้งแล้ว กดปุ่ม ติดตั้งรุ่นใหม่"},
      {Failed{.text = "ไม่มีเน็ต"}, "ตรวจหาเวอร์ชันใหม่ไม่ได้ (อาจไม่มีอินเทอร์เน็ต) จะลองใหม่เอง"},
  };
  for (const Case& each : cases) {
    player->updates.status = each.status;
    screen.settle();
    const bool ready = std::holds_alternative<Ready>(each.status);
    EXPECT_TRUE(screen.shows(fmt::format("โปรแกรม: {}", each.text))) << each.text;
    EXPECT_EQ(shows_button(screen, "ดาวน์โหลดรุ่นใหม่"), std::holds_alternative<Available>(each.status))
        << each.text;
    EXPECT_EQ(shows_button(screen, "ติดตั้งรุ่นใหม่"), ready) << each.text;
    // The bar's help button tells of a release that waits.
    EXPECT_EQ(screen.shows("มีของใหม่"), ready) << each.text;
  }
}

// The full player's settings can keep a release from downloading by itself; lite still looks for one, and
// its page then says what to press, and gets it.
TEST(LiteHelp, DownloadsWhenAskedWhatDoesNotComeByItself) {
  test::LocalSite site;
  const test::ReleaseSigner signer;
  LiteScreen player({.settings =
                         [](config::Settings& settings) {
                           settings.network.update_url =
                               fmt::format("{}/api/update/latest.json", test::LocalSite::address);
                           settings.network.auto_update = false;
                           settings.lite.ready = true;  // lite's first run would switch it on
                         }},
                    {1024, 1400});
  player->updates.release_key = signer.public_key();
  site.publish(signer, "7.1.0");
  auto& screen = player.screen();
  const auto wait_while_busy = [&] {
    player.wait_for([&] { return !update::is_busy(player->updates.status); });
    screen.settle();
  };
  open_help(player);
  EXPECT_TRUE(screen.shows("โปรแกรมจะหารุ่นใหม่ให้เองทุกครั้งที่เครื่องต่ออินเทอร์เน็ต แล้วดาวน์โหลดเมื่อกดปุ่ม"));
  screen.click("ตรวจอัปเดตตอนนี้");
  wait_while_busy();
  ASSERT_TRUE(std::holds_alternative<Available>(player->updates.status));
  EXPECT_TRUE(screen.shows("โปรแกรม: มีรุ่นใหม่ กดปุ่ม ดาวน์โหลดรุ่นใหม่"));

  screen.click("ดาวน์โหลดรุ่นใหม่");
  wait_while_busy();
  ASSERT_TRUE(std::holds_alternative<Ready>(player->updates.status));
  EXPECT_EQ(player.folder.read("update/Setup.exe"), "installer of 7.1.0");
  EXPECT_TRUE(shows_button(screen, "ติดตั้งรุ่นใหม่"));
}

// The page takes the whole central area: no darkened frame and no margin of the framed pages around it.
TEST(LiteHelp, FillsTheWholeCentralArea) {
  LiteScreen player({}, {1024, 768});
  auto& screen = player.screen();
  const gui::Image stage = screen.render();
  open_help(player);
  // The bar's button is the first; the page's heading the second.
  const gui::Rect heading = screen.rect_of({"ช่วยเหลือ", 1});
  // Nearer the corner than the 18 points that the framed pages keep.
  EXPECT_LT(heading.left(), 18);
  EXPECT_LT(heading.top(), 18);
  // Beside the heading, the stage's background shows undimmed.
  const gui::Image help = screen.render();
  const int x = static_cast<int>(heading.right()) + 40;
  const int y = static_cast<int>(heading.center().y);
  const auto shown = help.at(x, y).straight();
  const auto undimmed = stage.at(x, y).straight();
  for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(shown[channel], undimmed[channel], 3) << channel;
}

TEST(LiteHelp, ChangesTheLanguageAndTheLoudnessSwitch) {
  LiteScreen player({}, {1024, 1400});
  auto& screen = player.screen();
  open_help(player);
  player->settings.master.auto_level = false;
  screen.click("ปิดอยู่");
  EXPECT_TRUE(player->settings.master.auto_level);
  EXPECT_TRUE(screen.shows("เปิดอยู่"));

  screen.click("English");
  EXPECT_EQ(player->settings.ui.language, config::Lang::english);
  EXPECT_TRUE(screen.shows("Every song equally loud"));
  screen.click("ລາວ");
  EXPECT_TRUE(screen.shows("ສຽງດົນຕີ"));
  screen.click("ไทย");
  EXPECT_TRUE(screen.shows("เสียงดนตรี"));

  screen.click("กลับไปหน้าเนื้อเพลง");
  EXPECT_EQ(lite::lite_page_open(screen.ctx()), lite::LitePage::stage);
}

TEST(LiteHelp, NamesASoundSetByItsFileOrItsBrand) {
  struct Case {
    std::string_view path;
    std::string_view label;
  };
  for (const Case& each : {Case{"/a/ZOVPRO-Live.sf2", "ZOV_live"}, Case{"/a/piano.old.sf2", "piano.old"},
                           Case{"/a/Grand.SF2", "Grand"}, Case{"/a/.sf2", ".sf2"}, Case{"/a/b/..", ".."}}) {
    EXPECT_EQ(lite::sound_set_label(each.path), each.label) << each.path;
  }
}

// The sets are buttons that rest while a song plays; the add button opens the file dialog in the folder of
// the last listed set, and a click on a set that is not in use picks it.
TEST(LiteHelp, ListsTheSoundSetsPicksOneAndAsksForAnotherFile) {
  LiteScreen player({}, {1024, 1400});
  const std::string folder = path::join(player.folder.path(), "sounds");
  std::vector<std::string> asked;
  std::mutex asking;
  player.host.dialogs = [&](const platform::DialogRequest& request) {
    const std::lock_guard lock(asking);
    asked.push_back(request.folder);
    return std::vector<std::string>();
  };
  ASSERT_TRUE(create_folders(folder));
  for (const char* name : {"ZOVPRO-Live.sf2", "piano.old.sf2"}) {
    const std::string file = path::join(folder, name);
    ASSERT_TRUE(write_file(file, Bytes{1}));
    player->settings.lite.fonts.push_back(file);
  }
  // A set on a drive that is not plugged in is not offered.
  player->settings.lite.fonts.push_back(path::join(player.folder.path(), "usb/strings.sf2"));
  auto& screen = player.screen();
  open_help(player);
  EXPECT_TRUE(screen.shows(trf("พบซาวด์ในเครื่อง {} ชุด", player->settings.lite.fonts.size() - 1)));
  EXPECT_TRUE(screen.shows("ZOV_live") && screen.shows("piano.old"));
  EXPECT_FALSE(screen.shows("strings"));
  screen.click("เพิ่มซาวด์จากเครื่อง");
  player.wait_for([&] { return !player->dialogs.is_open(); });
  {
    const std::lock_guard lock(asking);
    EXPECT_THAT(asked, testing::ElementsAre(folder));
  }

  // A file that is no bank: the pick is tried, and refused with a report.
  player.take_toasts();
  screen.click("piano.old");
  player.wait_for([&] { return !lite::pending_sound_set(); });
  const auto toasts = player.take_toasts();
  EXPECT_TRUE(std::ranges::any_of(toasts, [](const std::string& toast) { return toast.starts_with("! "); }))
      << testing::PrintToString(toasts);

  queue_song(player, player.write_song("A1"));
  player.advance(0.3);
  ASSERT_EQ(player->synth.transport.play_state, PlayState::playing);
  screen.hover("piano.old");
  EXPECT_TRUE(screen.shows("รอให้เพลงจบก่อน แล้วค่อยเปลี่ยนเสียงดนตรี"));
  screen.click("piano.old");
  EXPECT_FALSE(lite::pending_sound_set());
}

}  // namespace
}  // namespace zov::player
