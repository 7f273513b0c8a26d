#include "full/splitwin/split_window.h"

#include <gmock/gmock.h>

#include "config/settings.h"
#include "full/splitwin/route_table.h"
#include "i18n/language.h"
#include "sound/sound_windows.h"
#include "support/test_screen.h"
#include "synth/output.h"
#include "synth/synth_control.h"
#include "zov_i18n/tr.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

using ui::splitwin::click_tooltip;
using ui::splitwin::pair_summary;
using ui::splitwin::preset_map;
using ui::splitwin::sends_past;

TEST(SplitPresets, FillEveryMaskAsTheirTableSays) {
  const synth::SplitMap none = preset_map(0);
  EXPECT_FALSE(none.on);
  EXPECT_EQ(none, synth::SplitMap{});

  const synth::SplitMap drums = preset_map(1);
  EXPECT_TRUE(drums.on);
  EXPECT_THAT(drums.kit_mask, testing::Each(0x000C));
  EXPECT_THAT(drums.family_mask, testing::Each(0x0003));

  // The full split leaves pair 1/2 empty, whatever its description says.
  const synth::SplitMap full = preset_map(4);
  EXPECT_EQ(full.family_mask[0], 0x0300);   // keys
  EXPECT_EQ(full.family_mask[4], 0x00C0);   // guitars
  EXPECT_EQ(full.family_mask[6], 0x0030);   // bass
  EXPECT_EQ(full.family_mask[11], 0x0C00);  // pipes with the orchestra
  EXPECT_EQ(full.family_mask[17], 0x3000);  // sound effects with the synths
  EXPECT_EQ(full.melody_mask, 0xC000);
  EXPECT_EQ(pair_summary(full, 0), "");
}

TEST(SplitPresets, WarnOnlyOfPairsTheCardLacks) {
  EXPECT_TRUE(sends_past(preset_map(4), 4));
  EXPECT_FALSE(sends_past(preset_map(4), 8));
  EXPECT_FALSE(sends_past(preset_map(3), 4));
  EXPECT_TRUE(sends_past(preset_map(1), 1));
}

TEST(SplitSummary, NamesTheWholeKitOrItsPiecesWithTheirSide) {
  synth::SplitMap map;
  map.on = true;
  map.kit_mask.fill(0x0004);  // channel 3 alone
  EXPECT_EQ(pair_summary(map, 1), "กลองทั้งชุด (L)");
  map.kit_mask[1] = 0x000C;  // the snare in stereo; the rest stay on the left
  EXPECT_EQ(
      pair_summary(map, 1),
      "Kick (L), Snare, Hi-Hat (L), Tom 1 (L), Tom 2 (L), Tom 3 (L), Crash 1 (L), Crash 2 (L), China (L), "
      "Ride (L), Ride Bell (L), Splash (L), Percussion (L), Cowbell (L)");
  map.family_mask[6] = 0x0008;
  EXPECT_THAT(pair_summary(map, 1), testing::StartsWith("Bass (R), "));
}

TEST(SplitTable, TellsWhatAClickOnAChannelWouldDo) {
  struct Case {
    std::uint16_t mask;
    std::size_t channel;
    std::size_t pairs;
    std::string_view tooltip;
  };
  const Case cases[] = {
      {0x0003, 4, 2, "การ์ดเสียงตอนนี้ไม่มีคู่นี้ (ตั้งจำนวนช่องด้านบน)"},
      {0x0001, 0, 8, "ต้องติ๊กอย่างน้อยหนึ่งช่อง ถ้าจะย้ายแถวนี้ไปที่อื่น ให้ติ๊กช่องที่ต้องการก่อนแล้วค่อยเอาอันเดิมออก"},
      {0x0003, 0, 8, "ส่งออกช่อง 2 ช่องเดียว (โมโน)"},
      {0x0003, 2, 8, "ส่งออกช่อง 3 ช่องเดียว (โมโน)"},
      {0x0007, 2, 8, "เลิกส่งออกคู่ 3/4 (ยังส่งออกช่องอื่นที่ติ๊กไว้)"},
      {0x0007, 3, 8, "ส่งออกคู่ 3/4 (สเตอริโอ ซ้าย+ขวา)"},
  };
  for (const Case& c : cases) EXPECT_EQ(click_tooltip(c.mask, c.channel, c.pairs), c.tooltip) << c.mask;
}

TEST(SplitWindow, APresetIsAppliedLitYourOwnKeepsItsRoutesAndResetPutsEverythingBack) {
  TestScreen player({}, {1600, 1000});
  auto& screen = player.screen();
  player->sound_windows.split = true;
  screen.settle();
  screen.click("แยกกลอง");
  screen.settle();
  EXPECT_EQ(player->settings.outputs.split, preset_map(1));
  EXPECT_EQ(player->synth.outputs.out_split, preset_map(1));
  // The chosen preset wears the program's one switched-on green, (17, 77, 41) once premultiplied: its green
  // alone, before the window beneath adds any, is 77.
  const gui::Color fill = fill_before(screen, "แยกกลอง");
  EXPECT_GE(fill.g, 77);
  EXPECT_GT(fill.g, fill.r + 40);

  // Choosing to set the routes by hand changes none of them: its chip is lit in place of the preset's.
  screen.click("เลือกเอง");
  screen.settle();
  EXPECT_EQ(player->settings.outputs.split, preset_map(1));
  const gui::Color own = fill_before(screen, "เลือกเอง");
  EXPECT_GT(own.g, own.r + 40);
  EXPECT_LT(fill_before(screen, "แยกกลอง").g, 77);

  player->settings.outputs.mono = 2;
  player->synth.live.mono_mask.store(2);
  screen.click("รีเซ็ต");
  screen.settle();
  EXPECT_EQ(player->settings.outputs.split, synth::SplitMap{});
  EXPECT_EQ(player->settings.outputs.mono, 0u);
  EXPECT_TRUE(screen.shows("การแยกเสียง: ปิด"));
}

// A card that opened with fewer channels than were asked of it is asked again by a preset that needs more
// pairs than are open, as is one whose channels were never asked for.
TEST(SplitWindow, APresetAsksTheCardAgainWheneverFewerPairsAreOpenThanItNeeds) {
  for (const std::optional<std::uint16_t> asked :
       {std::optional<std::uint16_t>(4), std::optional<std::uint16_t>()}) {
    TestScreen player({.settings = [&](config::Settings& settings) { settings.outputs.channels = asked; },
                       .started = false},
                      {1600, 1000});
    player.sound_card.listed_channels = 4;
    player.start();
    ASSERT_EQ(player->synth.outputs.stream_channels, 2);
    player->sound_windows.split = true;
    player.screen().settle();
    player.take_toasts();
    player.screen().click("แยกกลอง");
    player.screen().settle();
    EXPECT_EQ(player->settings.outputs.channels, 4);
    EXPECT_THAT(player.take_toasts(), testing::Contains("เสียงออก: Speakers · 48000 Hz · buffer 480 fr"))
        << asked.value_or(0);
  }
}

TEST(SplitWindow, FirstOpensNearTheTopLeftCorner) {
  TestScreen player({}, {1600, 1000});
  player->sound_windows.split = true;
  player.screen().settle();
  auto& ctx = player.screen().ctx();
  const auto shown = ctx.area_rect(gui::Id("split-window"));
  ASSERT_TRUE(shown);
  EXPECT_FLOAT_EQ(shown->left(), ctx.screen().left() + 60);
  EXPECT_FLOAT_EQ(shown->top(), ctx.screen().top() + 50);
}

// Its lower edge comes up as far as the user pulls it: the table scrolls.
TEST(SplitWindow, ShrinksAsFarAsItIsPulled) {
  TestScreen player({}, {1600, 1000});
  player->sound_windows.split = true;
  auto& screen = player.screen();
  screen.settle();
  const auto opened = screen.ctx().area_rect(gui::Id("split-window"));
  ASSERT_TRUE(opened);
  screen.drag(gui::Vec2{opened->center().x, opened->bottom()}, gui::Vec2{opened->center().x, opened->top()});
  const auto pulled = screen.ctx().area_rect(gui::Id("split-window"));
  ASSERT_TRUE(pulled);
  EXPECT_LT(pulled->height(), 300);
}

// On a 900-point screen the window is narrower than the table's 882 points: the labels give up the
// difference, and every pair column stays whole inside the window, 74 points wide, under its mono cell.
TEST(SplitWindow, FitsTheWholeTableInsideItsFrameOnANarrowScreen) {
  for (const auto language : {config::Lang::thai, config::Lang::english}) {
    for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1600, 1000}}) {
      TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                        size);
      player->settings.ui.tour_done = true;
      player->sound_windows.split = true;
      auto& screen = player.screen();
      screen.settle();
      const float inner_left = screen.rect_of(std::string(tr("แยกเสียงมิดี้"))).left();
      std::vector<gui::Rect> letters;
      for (int n = 0; const auto rect = screen.find({"R", n}); ++n) letters.push_back(*rect);
      ASSERT_GE(letters.size(), 8u);
      EXPECT_LE(letters[7].right(), inner_left + std::min(size.x, 940.0f) - 2 * 14 - 12)
          << size.x;  // the bar
      EXPECT_NEAR(letters[7].left() - letters[6].left(), 74, 0.01) << size.x;
      const gui::Rect first_mono = screen.rect_of({std::string(tr("โมโน")), 0});
      const gui::Rect first_l = screen.rect_of({"L", 0});
      const float column_left = first_l.left() - 24.5f;  // the box's inset and the tick before the letter
      EXPECT_GE(first_mono.left(), column_left) << size.x;
      EXPECT_LE(first_mono.right(), column_left + 74) << size.x;
      // A row name too long for the narrow window ends in an ellipsis, not in half a letter under the clip.
      const std::string chromatic = fmt::format("Chromatic Percussion  ·  {}", tr("ระฆัง ไวบ์ ไซโลโฟน"));
      // On the smallest window the split is shortened to leave the bar free, and its table scrolls.
      for (int notch = 0; notch < 12 && !screen.shows("Chromatic Percussion"); ++notch) {
        screen.wheel(first_l.center(), -1);
      }
      EXPECT_TRUE(screen.shows("Chromatic Percussion")) << size.x;
      if (language == config::Lang::english && size.x == 900) {
        EXPECT_FALSE(screen.shows_whole(chromatic));
        EXPECT_TRUE(screen.shows("Open: 2 channels = 1 pair · this card supports up to 2 channels"));
      }
    }
  }
  use_language(config::Lang::thai);
}

}  // namespace
}  // namespace zov::player
