/*
 * Works the rhythm window by its buttons and checks the engine's rhythm state behind them: the
 * style, the metronome and the tempo. The fixture opens the window with F4, and the same key
 * closes it. The second test follows the tempo lock as a song starts and stops, advancing the
 * player after each so that the window can see the change.
 */
#include <gtest/gtest.h>

#include "config/settings.h"
#include "flow/start_song.h"
#include "rhythm/practice_windows.h"
#include "rhythm/rhythm.h"
#include "support/test_screen.h"
#include "synth/transport.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

struct RhythmWindow : testing::Test {
  RhythmWindow() {
    player->settings.ui.tour_done = true;
    player->settings.ui.advanced = true;
    player.screen().press(gui::Key::f4);
  }
  TestScreen player;
};

TEST_F(RhythmWindow, StartsAndStopsStylesAndOpensWithF4) {
  ASSERT_TRUE(player->practice.rhythm);
  auto& screen = player.screen();
  screen.click("2  ลูกทุ่ง");
  EXPECT_EQ(player->rhythm.state.style, 2u);
  // The tempo is kept in hundredths: 12400 stands for 124.
  EXPECT_EQ(player->rhythm.state.tempo_x100, 12400u);
  screen.click("3  วอลทซ์");
  // The number on a button is its place, not the style's id: button 3 starts style 12.
  EXPECT_EQ(player->rhythm.state.style, 12u);
  // A second click on the running style stops it, and 0 means no style.
  screen.click("3  วอลทซ์");
  EXPECT_EQ(player->rhythm.state.style, 0u);

  screen.click(verbatim("เมโทรนอม: ปิด"));
  EXPECT_TRUE(player->rhythm.state.metronome_on);
  EXPECT_TRUE(screen.shows(verbatim("เมโทรนอม: เปิด")));
  // A style is started beside the metronome, so that the stop button has both to turn off.
  screen.click("1  ป๊อป");
  screen.click("หยุดทั้งหมด");
  EXPECT_EQ(player->rhythm.state.style, 0u);
  EXPECT_FALSE(player->rhythm.state.metronome_on);

  screen.click("เพอร์คัชชัน: ปิด");
  EXPECT_TRUE(player->settings.pads.perc_on);
  // The metronome was turned off by the stop above, so following the song has nothing to sound yet
  // and the window asks for the metronome first.
  screen.click("เมโทรนอมตามเพลง: ปิด");
  EXPECT_TRUE(screen.shows("กดเปิดเมโทรนอมด้านบนด้วย"));

  screen.press(gui::Key::f4);
  EXPECT_FALSE(player->practice.rhythm);
  EXPECT_FALSE(screen.shows("จังหวะกลองและเมโทรนอม"));
}

TEST_F(RhythmWindow, LocksTheTempoToThePlayingSong) {
  auto& screen = player.screen();
  EXPECT_FALSE(screen.shows("ล็อคตามเพลง"));
  start_song(player, player.write_song("A1"));
  player.advance(0.2);
  screen.settle();
  EXPECT_TRUE(screen.shows("ล็อคตามเพลง"));
  // Read out as a plain number, to compare with after each click.
  const auto tempo = player->rhythm.state.tempo_x100.load();
  screen.click("+");
  // While the lock is on, the step button leaves the tempo alone.
  EXPECT_EQ(player->rhythm.state.tempo_x100, tempo);
  stop(player->synth);
  player.advance(0.2);
  screen.settle();
  EXPECT_FALSE(screen.shows("ล็อคตามเพลง"));
  screen.click("+");
  // One step is 100 hundredths, a whole unit of tempo.
  EXPECT_EQ(player->rhythm.state.tempo_x100, tempo + 100);
  screen.click("−");
  EXPECT_EQ(player->rhythm.state.tempo_x100, tempo);
  // The steps are small buttons, their edges close to their signs: a click 7.5 points past one misses it.
  for (const std::string_view step : {"−", "+"}) {
    const gui::Rect sign = screen.rect_of(step);
    screen.click(gui::Vec2{step == "−" ? sign.left() - 7.5f : sign.right() + 7.5f, sign.center().y});
    EXPECT_EQ(player->rhythm.state.tempo_x100, tempo) << step;
  }
}

}  // namespace
}  // namespace zov::player
