#include "full/micwin/mic_window.h"

#include <gmock/gmock.h>

#include "config/settings.h"
#include "full/micwin/mic_controls.h"
#include "full/micwin/mic_strip.h"
#include "i18n/language.h"
#include "sound/sound_windows.h"
#include "support/test_screen.h"
#include "synth/output.h"
#include "synth/synth_control.h"
#include "ui/style/style.h"
#include "zov_base/unicode.h"
#include "zov_gui/texture.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {
namespace {

using synth::MicParam;

TEST(MicMeter, MapsMinus48To6DecibelsOntoTheBar) {
  EXPECT_EQ(ui::micwin::meter_fraction(0.00001f), 0);
  EXPECT_EQ(ui::micwin::meter_fraction(0), 0);
  EXPECT_NEAR(ui::micwin::meter_fraction(1), 48.0f / 54, 1e-6f);
  EXPECT_GT(ui::micwin::meter_fraction(2), 1);  // about +6 dBFS: all red
  EXPECT_EQ(ui::micwin::meter_fraction(0.001f), 0);
}

// However narrow the strip, no row of the hint is its closing "0" alone, and none ends or begins with an "=".
TEST(MicEqualiser, KeepsTheHintsClosingLevelWithItsWord) {
  TestScreen player;
  const gui::Painter painter = player.screen().ctx().painter(gui::root_layer);
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    use_language(language);
    const std::string hint = ui::micwin::eq_hint();
    for (float width = 80; width < 700; width += 1) {
      const gui::TextLayout layout = painter.layout(hint, 11.5f, gui::wrapped(width));
      for (const gui::TextRow& row : layout.rows()) {
        const std::string_view text = trim(std::string_view(hint).substr(row.begin, row.end - row.begin));
        ASSERT_NE(text, "0") << width << " points, " << layout.rows().size() << " rows";
        ASSERT_FALSE(text.ends_with('=') || text.starts_with('=')) << width << " points: \"" << text << '"';
      }
    }
  }
  use_language(config::Lang::thai);
}

// The graph is its ink alone, with no line round it: just below its bottom edge the window shows as it does
// a little further down.
TEST(MicEqualiser, TheGraphHasNoOutline) {
  TestScreen player({}, {1920, 1400});  // tall enough for the open equaliser of the second strip
  auto& screen = player.screen();
  player->settings.mic.feature = true;
  player->sound_windows.mic = true;
  screen.settle();
  const gui::Rect below = screen.rect_of("ลากจุดบนกราฟ");
  const gui::Image picture = screen.render();
  const int x = static_cast<int>(below.left()) + 20;
  int bottom = static_cast<int>(below.top()) - 1;
  while (bottom > below.top() - 30 && picture.at(x, bottom) != ui::palette().ink) --bottom;
  ASSERT_EQ(picture.at(x, bottom), ui::palette().ink);
  const gui::Color edge = picture.at(x, bottom + 1);
  const gui::Color beyond = picture.at(x, bottom + 3);
  for (const auto& [a, b] :
       {std::pair{edge.r, beyond.r}, std::pair{edge.g, beyond.g}, std::pair{edge.b, beyond.b}}) {
    EXPECT_NEAR(a, b, 6) << "the row below the graph at " << bottom + 1;
  }
}

TEST(MicStrip, ResetKeepsOnChannelAndLatencyAndAPresetKeepsLevelAndPan) {
  TestApp player;
  synth::MicShared& mic = *player->synth.live.mic;
  for (const auto& [which, value] : {std::pair{MicParam::on, 1.0f},
                                     {MicParam::channel, 5.0f},
                                     {MicParam::latency, 2.0f},
                                     {MicParam::gain_db, -6.0f},
                                     {MicParam::reverb, 0.9f},
                                     {MicParam::pan, -0.5f}}) {
    mic.set_param(0, which, value);
  }
  ui::micwin::apply_quick_preset(mic, 2);
  EXPECT_FLOAT_EQ(mic.param(0, MicParam::room), 0.9f);
  EXPECT_FLOAT_EQ(mic.param(0, MicParam::gain_db), -6);
  EXPECT_FLOAT_EQ(mic.param(0, MicParam::pan), -0.5f);
  EXPECT_FLOAT_EQ(mic.param(0, MicParam::low_db), 0);

  ui::micwin::reset_strip(mic, 0);
  EXPECT_FLOAT_EQ(mic.param(0, MicParam::on), 1);
  EXPECT_FLOAT_EQ(mic.param(0, MicParam::channel), 5);
  EXPECT_FLOAT_EQ(mic.param(0, MicParam::latency), 2);
  EXPECT_FLOAT_EQ(mic.param(0, MicParam::gain_db), 0);
  EXPECT_FLOAT_EQ(mic.param(0, MicParam::reverb), 0.25f);
}

TEST(MicWindow, ATypedPercentIsStoredAsAFractionAndKept) {
  TestScreen player({}, {1600, 1000});
  auto& screen = player.screen();
  player->settings.mic.feature = true;
  player->sound_windows.mic = true;
  screen.settle();
  EXPECT_TRUE(screen.shows("ยังไม่ได้เปิดรับเสียง"));
  // The singer's reverb shows 25%; a typed 35 means 35 %.
  screen.click("25%");
  screen.type("35");
  screen.press(gui::Key::enter);
  screen.settle();
  EXPECT_FLOAT_EQ(player->synth.live.mic->param(0, MicParam::reverb), 0.35f);
  EXPECT_FLOAT_EQ(player->settings.mic.strips[0][static_cast<std::size_t>(MicParam::reverb)], 0.35f);
}

TEST(MicWindow, EscapeClosesIt) {
  TestScreen player({}, {1600, 1000});
  auto& screen = player.screen();
  player->settings.mic.feature = true;
  player->sound_windows.mic = true;
  screen.settle();
  ASSERT_TRUE(screen.shows("ยังไม่ได้เปิดรับเสียง"));
  screen.press(gui::Key::escape);
  EXPECT_FALSE(player->sound_windows.mic);
  EXPECT_FALSE(screen.shows("ยังไม่ได้เปิดรับเสียง"));
}

TEST(MicWindow, AutoTuneShowsTheHeardNoteWithItsCentsAndTheNoteItIsPulledTo) {
  TestScreen player({}, {1600, 1000});
  auto& screen = player.screen();
  synth::MicShared& mic = *player->synth.live.mic;
  player->settings.mic.feature = true;
  player->sound_windows.mic = true;
  mic.set_param(synth::voice_strip, MicParam::tune_on, 1);
  screen.settle();
  screen.wheel("ไมค์ร้อง", -60);
  screen.settle();
  EXPECT_TRUE(screen.shows("ร้องเพลง… (ยังไม่ได้ยินเสียงร้อง)"));
  // The note is the nearest whole one, 60 being C4; the cents are the heard pitch's own from that note.
  for (const auto& [heard, target, text] : {std::tuple{69.1f, 69.0f, "ได้ยิน A4 (+10¢)   →   A4"},
                                            {71.6f, 72.0f, "ได้ยิน C5 (-40¢)   →   C5"},
                                            {59.5f, 62.0f, "ได้ยิน C4 (-50¢)   →   D4"},
                                            {10.0f, 11.0f, "ได้ยิน A#-1 (+0¢)   →   B-1"}}) {
    mic.sung_note = heard;
    mic.target_note = target;
    screen.settle();
    EXPECT_TRUE(screen.shows(text)) << text;
  }
  mic.set_param(synth::voice_strip, MicParam::tune_on, 0);
  screen.settle();
  EXPECT_FALSE(screen.shows("ได้ยิน A#-1 (+0¢)   →   B-1"));
}

// The automatic level's switch has no translation: it reads in Thai in every language.
TEST(MicWindow, TheAutomaticLevelSwitchReadsInThaiInEveryLanguage) {
  TestScreen player({}, {1600, 1000});
  auto& screen = player.screen();
  player->settings.mic.feature = true;
  player->sound_windows.mic = true;
  for (const auto language : {config::Lang::english, config::Lang::lao}) {
    player->settings.ui.language = language;
    screen.settle();
    ASSERT_FALSE(screen.shows("ไมค์ร้อง")) << "the window is not in another language";
    screen.click("ปรับความดังอัตโนมัติ: ปิด");
    screen.settle();
    EXPECT_EQ(player->synth.live.mic->param(synth::voice_strip, MicParam::auto_level), 1);
    screen.click("ปรับความดังอัตโนมัติ: เปิด");
    screen.settle();
    EXPECT_EQ(player->synth.live.mic->param(synth::voice_strip, MicParam::auto_level), 0);
  }
}

TEST(MicWindow, TheInputSwitchOpensAndClosesTheCapture) {
  TestScreen player({}, {1600, 1000});
  auto& screen = player.screen();
  player->settings.mic.feature = true;
  player->sound_windows.mic = true;
  screen.settle();
  screen.click("รับเสียงเข้า: ปิด");
  screen.settle();
  EXPECT_FALSE(player->settings.mic.enabled);
  EXPECT_TRUE(screen.shows("เปิดไม่ได้ — no default input device"));

  player.sound_card.inputs = {"Desk Mic"};
  screen.click("รับเสียงเข้า: ปิด");
  screen.settle();
  EXPECT_TRUE(player->settings.mic.enabled);
  EXPECT_TRUE(screen.shows("อินพุต 1"));  // a meter per input
  EXPECT_FALSE(screen.shows("ยังไม่ได้เปิดรับเสียง"));

  // Pulling the cable while the window shows: the input closes, and says why.
  player.sound_card.unplug("Desk Mic");
  screen.settle();
  EXPECT_EQ(mic_stream(player->synth), nullptr);
  EXPECT_FALSE(player->settings.mic.enabled);
  EXPECT_TRUE(screen.shows("เปิดไม่ได้ — the input device has gone away"));
  player.sound_card.inputs = {"Desk Mic"};
  screen.click("รับเสียงเข้า: ปิด");
  screen.settle();
  EXPECT_TRUE(player->settings.mic.enabled);
  EXPECT_FALSE(screen.shows("เปิดไม่ได้ — the input device has gone away"));
  screen.click("รับเสียงเข้า: เปิด");
  screen.settle();
  EXPECT_FALSE(player->settings.mic.enabled);
  EXPECT_TRUE(screen.shows("ยังไม่ได้เปิดรับเสียง"));
}

// A switch that is on wears the program's one switched-on green: (46, 213, 115) at alpha 92, which is
// (17, 77, 41) once premultiplied, so that its green alone, before the window beneath adds any, is 77.
TEST(MicWindow, ASwitchThatIsOnWearsTheSwitchedOnGreen) {
  TestScreen player({}, {1600, 1000});
  auto& screen = player.screen();
  player->settings.mic.feature = true;
  player->sound_windows.mic = true;
  player.sound_card.inputs = {"Desk Mic"};
  screen.settle();
  screen.click("รับเสียงเข้า: ปิด");
  screen.settle();
  const gui::Color fill = fill_before(screen, "รับเสียงเข้า: เปิด");
  EXPECT_GE(fill.g, 77);
  EXPECT_GT(fill.g, fill.r + 40);
}

// Above the title, a bar of its own to take hold of the window by: a drag on it moves the window.
// First a little left of the screen's middle near its top, and no larger than the screen leaves room for.
TEST(MicWindow, FirstOpensNearTheTopAtItsOwnSize) {
  struct Case {
    gui::Vec2 screen, corner, size;
  };
  for (const Case& each :
       {Case{{1600, 1000}, {408, 50}, {808, 620}}, Case{{1920, 1400}, {568, 50}, {808, 800}}}) {
    TestScreen player({}, each.screen);
    auto& screen = player.screen();
    player->settings.mic.feature = true;
    player->sound_windows.mic = true;
    screen.settle();
    const gui::Rect shown = *screen.ctx().area_rect(gui::Id("mic-window"));
    EXPECT_EQ(shown.min, each.corner) << each.screen.x;
    EXPECT_NEAR(shown.width(), each.size.x, 0.5) << each.screen.x;
    EXPECT_NEAR(shown.height(), each.size.y, 0.5) << each.screen.x;
  }
}

TEST(MicWindow, TheBarAboveTheTitleMovesTheWindow) {
  TestScreen player({}, {1600, 1000});
  auto& screen = player.screen();
  player->settings.mic.feature = true;
  player->sound_windows.mic = true;
  screen.settle();
  const gui::Rect before = *screen.ctx().area_rect(gui::Id("mic-window"));
  const gui::Rect title = screen.rect_of("ไมค์ และเครื่องดนตรีเสียบสาย");
  EXPECT_GE(title.top() - before.top(), 14 + 26);

  const gui::Vec2 bar{before.center().x, before.top() + 14 + 13};
  screen.drag(bar, bar + gui::Vec2{-120, 60});
  const gui::Rect after = *screen.ctx().area_rect(gui::Id("mic-window"));
  EXPECT_FLOAT_EQ(after.left() - before.left(), -120);
  EXPECT_FLOAT_EQ(after.top() - before.top(), 60);
}

// The window may hang off the screen's sides, but never so far that its bar goes out of reach.
TEST(MicWindow, ADragOnTheBarStopsWhereTheBarStaysInReach) {
  TestScreen player({}, {1600, 1000});
  auto& screen = player.screen();
  player->settings.mic.feature = true;
  player->sound_windows.mic = true;
  screen.settle();
  const auto shown = [&] { return *screen.ctx().area_rect(gui::Id("mic-window")); };
  const auto drag_bar = [&](gui::Vec2 by) {
    const gui::Vec2 bar{shown().left() + 40, shown().top() + 14 + 13};
    screen.drag(bar, bar + by);
  };

  drag_bar({2000, -500});
  EXPECT_FLOAT_EQ(shown().left(), 1600 - 120);
  EXPECT_FLOAT_EQ(shown().top(), 0);
  drag_bar({-3000, 2000});
  EXPECT_FLOAT_EQ(shown().left(), -200);
  EXPECT_FLOAT_EQ(shown().top(), 1000 - 40);
}

}  // namespace
}  // namespace zov::player
