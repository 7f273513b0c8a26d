#include <gtest/gtest.h>

#include "config/settings.h"
#include "full/rhythm/practice_ids.h"
#include "rhythm/practice_windows.h"
#include "search/search_box.h"
#include "support/test_screen.h"

namespace zov::player {
namespace {

struct PadsWindow : testing::Test {
  PadsWindow() {
    player->settings.tour_done = true;
    player->settings.advanced = true;
    player.screen().press(gui::Key::f10);
  }
  std::optional<double> flashed(std::string_view label) {
    const auto* at = ui::kept::pad_flash.with(label).find(player.screen().ctx());
    return at ? std::optional(*at) : std::nullopt;
  }
  TestScreen player;
};

TEST_F(PadsWindow, LettersPlayWhileThePointerIsOverItAndTypeElsewhere) {
  ASSERT_TRUE(player->practice.pads);
  auto& screen = player.screen();
  screen.hover("แพดกลองชุด");
  screen.press(gui::Key::z);
  EXPECT_TRUE(flashed("Z"));
  EXPECT_TRUE(player->search.query.empty());
  screen.press(gui::Key::k);
  EXPECT_FALSE(flashed("K"));

  screen.hover("พิมพ์ชื่อเพลงเพื่อค้นหา");
  screen.press(gui::Key::x);
  screen.type("x");
  EXPECT_FALSE(flashed("X"));
  EXPECT_EQ(player->search.query, "x");
}

TEST_F(PadsWindow, APressOnTheKitOrATilePlaysAtOnce) {
  auto& screen = player.screen();
  screen.pointer_down("สแนร์");
  EXPECT_TRUE(flashed("X")) << "before the release";
  screen.pointer_up();
  screen.click("H · คาวเบลล์");
  EXPECT_TRUE(flashed("H"));
  screen.click("คีย์บอร์ด: พิมพ์ค้นหา");
  EXPECT_TRUE(player->practice.pads_keys_always);
  screen.press(gui::Key::f10);
  EXPECT_FALSE(player->practice.pads);
}

}  // namespace
}  // namespace zov::player
