/*
 * Drives the drum pad window and the row of DJ sound pads through a simulated screen: clicks,
 * hovers and keys go in, and the tests read back flashes, labels, positions and the sound card's
 * peak. Both fixtures mark the tour as done and turn advanced mode on before F10 opens the pads,
 * so each test starts with the window on screen. Labels are looked up in Thai, which is why the
 * test that changes the language puts Thai back at its end.
 */
#include <gmock/gmock.h>

#include "config/settings.h"
#include "djfx/djfx.h"
#include "djfx/fx_pads.h"
#include "full/rhythm/dj_pads.h"
#include "full/rhythm/practice_ids.h"
#include "i18n/language.h"
#include "rhythm/practice_windows.h"
#include "search/search_box.h"
#include "support/test_screen.h"
#include "zov_fixtures/instruments.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

struct PadsWindow : testing::Test {
  PadsWindow() {
    player->settings.ui.tour_done = true;
    player->settings.ui.advanced = true;
    player.screen().press(gui::Key::f10);
  }
  // Looks the flash up without creating one, so an empty result means that the pad was not played.
  // The tests check only that a value is there, not what it is.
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
  // K has no flash even with the pointer over the kit: not every letter belongs to a pad.
  screen.press(gui::Key::k);
  EXPECT_FALSE(flashed("K"));

  screen.hover("พิมพ์ชื่อเพลงเพื่อค้นหา");
  // The key and its character are sent apart: the pads would answer to the first, the search box
  // takes the second.
  screen.press(gui::Key::x);
  screen.type("x");
  EXPECT_FALSE(flashed("X"));
  EXPECT_EQ(player->search.query, "x");
}

TEST_F(PadsWindow, APressOnTheKitOrATilePlaysAtOnce) {
  auto& screen = player.screen();
  // The button is held down while the flash is checked, so a pad that waited for the release would
  // fail here.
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

// On a narrow screen the kit's chips stand closer than their names are wide; no name may cover another or a
// key.
TEST(PadsWindowLooks, TheKitsNamesAndKeysStayClearOfEachOtherInEachLanguage) {
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1280, 780}, gui::Vec2{1920, 1080}}) {
      TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                        size);
      player->settings.ui.tour_done = player->settings.ui.advanced = true;
      player.screen().press(gui::Key::f10);
      player.screen().settle();
      const gui::Rect title = player.screen().rect_of(std::string(tr("แพดกลองชุด")));
      // The expected width of the kit's picture, by window: 900x560 gives min(435, 450), raised to
      // 480; 1280x780 gives min(765, 640) = 640; 1920x1080 gives min(1215, 960), lowered to 820.
      const float width = std::clamp(std::min((size.y - 270) * 1.5f, size.x / 2), 480.0f, 820.0f);
      const gui::Rect picture{{title.left() - 10, title.bottom()},
                              title.min + gui::Vec2{width + 10, width * 2 / 3 + 80}};
      std::vector<std::pair<std::string, gui::Rect>> seen;
      for (const std::string& text : player.screen().texts()) {
        const auto rect = player.screen().find(text);
        if (!rect || !picture.contains(*rect)) continue;
        // Each text is compared with those kept before it, so every pair is checked once.
        for (const auto& [other, its] : seen) {
          EXPECT_FALSE(rect->intersects(its))
              << text << " / " << other << " " << int(language) << " " << size.x;
        }
        seen.emplace_back(text, *rect);
      }
      // Without this count, a picture rectangle in the wrong place would hold no texts and the
      // overlap checks would pass on nothing.
      EXPECT_GE(seen.size(), 28u) << "every key and name of the picture";
    }
  }
  use_language(config::Lang::thai);
}

// The limit counts code points, not bytes: the Thai name has nine, and its first seven stay, the
// vowel sign above the last consonant counting as one. Exactly seven, as in "airhorn", stays
// whole.
TEST(DjPadCaption, AFileNameLongerThanSevenCharactersIsCut) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"airhorn", "airhorn"},
      {"airhorn2", "airhorn…"},
      {"my_siren_mix", "my_sire…"},
      {"แตรลมดีเจ", "แตรลมดี…"},
      {"", ""},
  };
  for (const auto& [name, caption] : cases) EXPECT_EQ(ui::dj_pad_caption(name), caption) << name;
}

struct DjPads : testing::Test {
  DjPads() {
    player->settings.ui.tour_done = true;
    player->settings.ui.advanced = true;
    player.screen().press(gui::Key::f10);
  }
  // Lets the engine play a tenth of a second, and tells whether anything sounded.
  bool sounds() {
    // The peak is cleared first, so that sound from before this call does not count.
    player.sound_card.peak = 0;
    player.advance(0.1);
    return player.sound_card.peak > 0;
  }
  TestScreen player{{}, {1920, 1080}};
};

TEST_F(DjPads, AClickPlaysThePadsSoundAndASecondClickStopsIt) {
  auto& screen = player.screen();
  // The time at which pad 5's sound ends: later than the screen's clock while it plays, 0 when
  // idle.
  const auto ends = ui::kept::dj_fx_end.with(std::size_t{5});
  ASSERT_FALSE(sounds());
  screen.click("บูม");
  EXPECT_GT(ends.get(screen.ctx()), screen.ctx().time());
  EXPECT_TRUE(sounds());
  screen.click("บูม");
  EXPECT_EQ(ends.get(screen.ctx()), 0.0) << "idle at once";
  // Gives the stop a moment to reach the output before sounds() starts to listen.
  player.advance(0.05);
  EXPECT_FALSE(sounds());
}

TEST_F(DjPads, SitInTheTitleRowOnAWideScreenAndInTheirOwnRowOnANarrowOne) {
  const gui::Rect title = player.screen().rect_of("แพดกลองชุด");
  EXPECT_NEAR(player.screen().rect_of("แตรลม").center().y, title.center().y, 8);

  // A second player is needed because the fixture's own screen is the wide one.
  TestScreen narrow{{}, {1280, 780}};
  narrow->settings.ui.tour_done = true;
  narrow->settings.ui.advanced = true;
  narrow.screen().press(gui::Key::f10);
  const gui::Rect narrow_title = narrow.screen().rect_of("แพดกลองชุด");
  const gui::Rect horn = narrow.screen().rect_of("แตรลม");
  EXPECT_GT(horn.top(), narrow_title.bottom());
  EXPECT_LT(horn.left(), narrow.screen().rect_of("ไซเรน").left()) << "read from left to right";
}

TEST_F(DjPads, APadWithTheUsersSoundShowsItsNameAndOffersItsOwnBack) {
  auto& screen = player.screen();
  screen.right_click("ไซเรน");
  // Plain buttons, their words alone.
  EXPECT_THAT(screen.texts(), testing::Contains("ใส่เสียงของฉัน (WAV / MP3 / OGG / FLAC)…"));
  EXPECT_FALSE(screen.shows("กลับไปใช้เสียงของโปรแกรม"));
  screen.press(gui::Key::escape);

  const std::string path = player.folder.write(
      "crowd_cheer.wav",
      fixtures::wav_file(fixtures::sine_pcm(440, 48000, 4800), {.rate = 48000, .channels = 1}));
  // Pad 1 is the siren. Its sound is set directly, without the menu's file choice.
  set_fx_pad_sound(player, 1, path);
  screen.settle();
  // "crowd_cheer" has eleven characters, so the pad shows seven and an ellipsis; the tooltip gives
  // the name whole, without its extension.
  screen.hover("crowd_c…");
  screen.advance(1);
  EXPECT_TRUE(screen.shows("เสียงของคุณ: crowd_cheer"));
  screen.right_click("crowd_c…");
  EXPECT_THAT(screen.texts(), testing::Contains("กลับไปใช้เสียงของโปรแกรม"));
  screen.click("กลับไปใช้เสียงของโปรแกรม");
  EXPECT_FALSE(djfx::slot_label(1));
  EXPECT_TRUE(screen.shows("ไซเรน"));
}

}  // namespace
}  // namespace zov::player
