/*
 * Tests the LED sign at rising scale: its height, speed and position functions alone, then the
 * sign drawn in a bare harness, then the whole player with its second window. The drawn tests
 * change the settings in place and run frames before they look at pixels or text, since each frame
 * draws from the settings as they then stand.
 */
#include "ui/ledsign/led_sign.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/app.h"
#include "config/settings.h"
#include "support/test_screen.h"
#include "zov_gui/harness.h"
#include "zov_gui/texture.h"
#include "zov_gui/ui.h"

namespace zov::player::ui::ledsign {
namespace {

TEST(LedSign, StripHeightFollowsTheStageWithinItsBounds) {
  config::LedConfig led;
  // The default height is 11 percent of the stage: 0.11 * 720 = 79.2. Below, 6 percent of 300 is
  // 18, raised to 28, and 22 percent of 1080 is 237.6, held at 220.
  EXPECT_FLOAT_EQ(strip_height(led, 720), 79.2f);
  led.height_pct = 6;
  EXPECT_FLOAT_EQ(strip_height(led, 300), 28);
  led.height_pct = 22;
  EXPECT_FLOAT_EQ(strip_height(led, 1080), 220);
}

TEST(LedSign, ScrollsAtItsSpeedAndStandsOnlyWhenItFits) {
  config::LedConfig led;
  const gui::Rect strip = gui::Rect::sized({0, 0}, {1000, 80});
  // The speed is 40 plus 38 a step: 4 gives 192 and 10 gives 420. Step 0 counts as 1 and gives 78,
  // so the text never stops.
  EXPECT_FLOAT_EQ(scroll_speed(4), 192);
  EXPECT_FLOAT_EQ(scroll_speed(10), 420);
  EXPECT_FLOAT_EQ(scroll_speed(0), 78);
  EXPECT_FLOAT_EQ(text_left(led, strip, 300, 0), 1000);
  EXPECT_FLOAT_EQ(text_left(led, strip, 300, 1), 1000 - 192);
  EXPECT_NEAR(text_left(led, strip, 300, 1300.0 / 192), 1000, 0.01);  // round again after width + text
  led.mode = 1;
  // Standing text is centred: (1000 - 300) / 2 = 350, whatever the time.
  EXPECT_FLOAT_EQ(text_left(led, strip, 300, 5), 350);
  EXPECT_FLOAT_EQ(text_left(led, strip, 961, 1), 1000 - 192);  // too wide to stand
  EXPECT_EQ(text_colour(7), text_colour(0));
}

// The stage as the karaoke screen hands it over, with the sign in it.
struct Sign {
  config::LedConfig led{.on = true, .text = "ร้องเพลงกันเถอะ"};
  int screen = 0;
  // The callback keeps this Sign's address, so a Sign must not be copied or moved. The harness is
  // declared last so that the settings it draws from are initialised before it.
  gui::Harness harness{[this](gui::Ui& ui) { draw(led, ui.ctx(), ui.painter(), ui.max_rect(), screen); },
                       {900, 560}};

  bool shows_strip() {
    harness.settle();
    // At the default height the strip is 61.6 high and starts at y 498.4, so 550 lies in it and 20
    // on the bare stage. This holds only for a strip at the bottom.
    return harness.render().at(450, 550) != harness.render().at(450, 20);
  }
  bool shows_text() {
    harness.settle();
    return harness.shows(led.text);
  }
};

TEST(LedSign, ShowsOnlyWhenOnForThatScreenWithText) {
  Sign sign;
  EXPECT_TRUE(sign.shows_strip());
  EXPECT_TRUE(sign.shows_text());
  sign.led.screen2 = false;
  sign.screen = 1;
  EXPECT_FALSE(sign.shows_strip());
  // Back on the first screen, the blank text alone can hide the strip.
  sign.screen = 0;
  sign.led.text = "   ";
  EXPECT_FALSE(sign.shows_strip());
}

TEST(LedSign, EdgeFacingTheStageIsTheTextColourAtSevenTenths) {
  Sign sign;
  sign.led.color = 3;  // white: every channel shows the line's strength
  sign.harness.settle();
  const float top = 560 - strip_height(sign.led, 560);
  const auto edge = sign.harness.render().at(450, static_cast<int>(top) + 1).straight();
  // 245 at 179/255 over the dark strip: about 172, where a line faded twice would read about 120.
  EXPECT_NEAR(edge[0], 172, 8);
}

TEST(LedSign, BlinksTheTextButNotTheStrip) {
  Sign sign;
  sign.led.mode = 2;
  sign.harness.advance(1.2);
  EXPECT_TRUE(sign.shows_text());
  sign.harness.advance(0.5);
  EXPECT_FALSE(sign.shows_text());
  EXPECT_TRUE(sign.shows_strip());
}

TEST(LedSign, ScrollsAVeryLongTextOfMarksAndEmoji) {
  Sign sign;
  sign.led.text.clear();
  while (sign.led.text.size() < 30000) sign.led.text += "ก่ำ ເຂົ້າ 🎤 ";
  sign.harness.advance(3);
  EXPECT_TRUE(sign.shows_strip());
}

// Thai and Lao with every kind of mark, standing and scrolling, on the main window and on the second screen.
TEST(LedSign, DrawsThaiAndLaoMarksOnBothScreens) {
  TestScreen player({.settings = [](config::Settings& settings) {
    settings.stage.led = {.on = true, .text = "สวัสดีปีใหม่ ผู้ชมทุกท่าน ก๊วยเตี๋ยว ญี่ปุ่น", .color = 1, .mode = 1};
    settings.stage.second_screen.open = true;
  }});
  auto& screen = player.screen();
  screen.settle();
  EXPECT_TRUE(screen.shows("สวัสดีปีใหม่ ผู้ชมทุกท่าน ก๊วยเตี๋ยว ญี่ปุ่น"));
  const gui::OsWindow lyrics_window(gui::Id("second-screen"));
  // Asserted, because the next line directs the harness to this window.
  ASSERT_TRUE(screen.output().window(lyrics_window));
  screen.use_window(lyrics_window);
  EXPECT_TRUE(screen.shows("สวัสดีปีใหม่ ผู้ชมทุกท่าน ก๊วยเตี๋ยว ญี่ปุ่น"));
  screen.use_window(gui::OsWindow::main);
  if (const char* folder = std::getenv("ZOV_SHOTS")) screen.save_png(std::string(folder) + "/led_thai.png");

  player->settings.stage.led.text = "ສະບາຍດີປີໃໝ່ ຂໍໃຫ້ມ່ວນຊື່ນ ເຂົ້າໜຽວ";
  player->settings.stage.led.mode = 0;
  player->settings.stage.led.bottom = false;
  // Scrolling text enters from beyond the right edge, so it needs time to come into view.
  screen.advance(2);
  EXPECT_TRUE(screen.shows("ສະບາຍດີປີໃໝ່ ຂໍໃຫ້ມ່ວນຊື່ນ ເຂົ້າໜຽວ"));
  if (const char* folder = std::getenv("ZOV_SHOTS")) screen.save_png(std::string(folder) + "/led_lao.png");
}

}  // namespace
}  // namespace zov::player::ui::ledsign
