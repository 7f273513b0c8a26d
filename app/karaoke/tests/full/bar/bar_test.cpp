#include <gmock/gmock.h>

#include "app/shell.h"
#include "config/settings.h"
#include "flow/play_queue.h"
#include "full/bar/bar_commands.h"
#include "full/bar/bar_widgets.h"
#include "i18n/language.h"
#include "mix/mixer_window.h"
#include "record/recording.h"
#include "rhythm/rhythm.h"
#include "search/overlay.h"
#include "search/search_box.h"
#include "sound/sound_windows.h"
#include "support/test_screen.h"
#include "support/text_overlaps.h"
#include "synth/mixer.h"
#include "synth/output.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/style/style.h"
#include "zov_fixtures/songs.h"
#include "zov_i18n/tr.h"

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

// The key that hides the bar is the stage's: a window over it takes the click, and the bar stays.
TEST(Bar, TheKeyThatHidesItLiesUnderTheWindows) {
  TestScreen player({.settings = [](config::Settings& settings) { settings.ui.tour_done = true; }},
                    {900, 560});
  auto& screen = player.screen();
  const gui::Vec2 key =
      screen
          .rect_of(
              std::string(tr("ซ่อนแถบด้านล่าง ให้จอเนื้อร้องกว้างขึ้น (กดปุ่ม \"แสดงแถบด้านล่าง\" ที่ขอบล่างเพื่อเอากลับมา)")))
          .center();
  player->sound_windows.split = true;
  screen.settle();
  screen.click(key);
  EXPECT_FALSE(player->settings.ui.hide_bar) << "the split window lies over the key";
  player->sound_windows.split = false;
  screen.settle();
  screen.click(key);
  EXPECT_TRUE(player->settings.ui.hide_bar);
}

// Over the docked mixer the key has no place; the tab of a hidden bar still carries the player's menu.
TEST(Bar, TheKeyGivesWayToTheDockedMixerAndTheTabOpensTheMenu) {
  TestScreen player({.settings = [](config::Settings& settings) { settings.ui.tour_done = true; }},
                    {900, 560});
  auto& screen = player.screen();
  const std::string_view hide_key =
      tr("ซ่อนแถบด้านล่าง ให้จอเนื้อร้องกว้างขึ้น (กดปุ่ม \"แสดงแถบด้านล่าง\" ที่ขอบล่างเพื่อเอากลับมา)");
  screen.settle();
  ASSERT_TRUE(screen.find(hide_key));
  player->settings.mixer.docked = true;
  player->mixer_window.open = true;
  screen.settle();
  EXPECT_FALSE(screen.find(hide_key));

  player->mixer_window.open = false;
  player->settings.ui.hide_bar = true;
  screen.settle();
  EXPECT_FALSE(screen.shows(tr("ออกจากโปรแกรม")));
  screen.right_click(tr("แสดงแถบด้านล่าง"));
  EXPECT_TRUE(screen.shows(tr("ออกจากโปรแกรม")));
}

TEST(BarWidgets, CountBadgeStopsAtNinetyNine) {
  EXPECT_EQ(ui::bar::badge_text(0), "0");
  EXPECT_EQ(ui::bar::badge_text(99), "99");
  EXPECT_EQ(ui::bar::badge_text(100), "99+");
}

// The LED sign's face is a frame of 2 points with four dots along its middle; the gamepad's frame is drawn
// at 2 points too. Both stand on pixel centres here, so that each dot fills its pixel.
TEST(BarWidgets, DrawTheLedSignAndTheGamepadWithTheirOwnLines) {
  const gui::Vec2 led{40.5f, 40.5f};
  const gui::Vec2 pad{100.5f, 40.5f};
  gui::Harness screen(
      [&](gui::Ui& ui) {
        ui::bar::led_button(ui, "led", led, false);
        ui::bar::gamepad_button(ui, "pad", pad, false);
      },
      {160, 80});
  screen.settle();
  const gui::Image image = screen.render();
  // How much of the icon's colour a pixel holds, from the button's face (0) to the icon (1).
  const float face = static_cast<float>(image.at(static_cast<int>(led.x) - 14, 40).straight()[1]);
  const float icon = face + (ui::palette().text.g - face) * 0.82f;
  const auto ink = [&](float x, float y) {
    return (image.at(static_cast<int>(x), static_cast<int>(y)).straight()[1] - face) / (icon - face);
  };
  for (const float dx : {-6.0f, -2.0f, 2.0f, 6.0f}) EXPECT_GT(ink(led.x + dx, led.y), 0.8f) << dx;
  for (const float dx : {-4.0f, 0.0f, 4.0f}) EXPECT_LT(ink(led.x + dx, led.y), 0.2f) << dx;
  // Down through the top edge of each frame, at its middle.
  for (const gui::Vec2 center : {led, pad}) {
    float width = 0;
    for (float y = center.y - 12; y < center.y - 2; ++y) width += ink(center.x, y);
    EXPECT_NEAR(width, 2, 0.35f) << center.x;
  }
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

// A host on a slow machine clicks two buttons before the player has drawn again: both act, in turn.
TEST(Bar, TakesTwoButtonsClickedWithinOneFrame) {
  TestScreen player;
  auto& screen = player.screen();
  player->synth.mixer.volume = 0.5f;
  const gui::Vec2 mute = screen.rect_of("ปิดเสียง").center();
  const gui::Vec2 mixer = screen.rect_of("มิกเซอร์และเอฟเฟกต์ (Ctrl ↑)").center();
  screen.next_input().events = {gui::PointerButtonEvent{mute}, gui::PointerButtonEvent{mute, {}, false},
                                gui::PointerButtonEvent{mixer}, gui::PointerButtonEvent{mixer, {}, false}};
  screen.settle();
  EXPECT_EQ(player->synth.mixer.volume, 0);
  EXPECT_TRUE(player->mixer_window.open);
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

// The pointer alone moves the volume: once it has been clicked, Up still opens the queue, and Shift Up still
// raises the volume by its step.
TEST(Bar, AClickOnTheVolumeLeavesTheArrowKeysToTheStage) {
  TestScreen player;
  auto& screen = player.screen();
  screen.hover("ปิดเสียง");
  const gui::Rect reach = screen.rect_of("ระดับเสียงดนตรี");
  screen.click(gui::Vec2{std::lerp(reach.left() + 4, reach.right() - 6, 0.5f), reach.center().y});
  ASSERT_NEAR(player->synth.mixer.volume, 0.5f, 1e-4f);
  screen.press(gui::Key::up);
  EXPECT_TRUE(player->search.queue_open);
  EXPECT_NEAR(player->synth.mixer.volume, 0.5f, 1e-4f);
  screen.press(gui::Key::escape);
  screen.press(gui::Key::up, gui::shift);
  EXPECT_NEAR(player->synth.mixer.volume, 0.55f, 1e-4f);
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
  player->settings.show.score_enabled = false;
  screen.click("ให้คะแนนร้อง: ปิดอยู่ — คลิกเพื่อเปิด");
  EXPECT_TRUE(player->settings.show.score_enabled);

  player->settings.chords.hidden = true;
  screen.step();
  screen.click("คอร์ด: ปิดอยู่ — คลิกเพื่อเปิดคอร์ดกลับมา");
  EXPECT_FALSE(player->settings.chords.hidden);

  screen.click("คิวเพลง (↑)");
  EXPECT_TRUE(player->search.queue_open);
  screen.click("คิวเพลง (↑)");
  EXPECT_FALSE(player->search.queue_open);
}

// The queue, the mixer and the settings are named under their buttons, which a newcomer finds by those names.
TEST(Bar, NamesTheQueueTheMixerAndTheSettingsUnderTheirButtonsAndOpensTheSettings) {
  TestScreen player;
  auto& screen = player.screen();
  screen.settle();
  const auto named_under = [&](const std::string& tooltip, const std::string& caption) {
    const gui::Rect button = screen.rect_of(tooltip);
    const auto texts = screen.texts();
    for (int nth = 0; nth < std::ranges::count(texts, caption); ++nth) {
      const auto text = screen.find({caption, nth});
      if (text && std::abs(text->center().x - button.center().x) < 1 && text->top() >= button.bottom() - 4)
        return true;
    }
    return false;
  };
  EXPECT_TRUE(named_under("คิวเพลง (↑)", "คิว"));
  EXPECT_TRUE(named_under("มิกเซอร์และเอฟเฟกต์ (Ctrl ↑)", "มิกเซอร์"));
  EXPECT_TRUE(named_under("ตั้งค่า (Ctrl+,)", "ตั้งค่า"));

  screen.click("ตั้งค่า (Ctrl+,)");
  ASSERT_TRUE(player->overlay.open);
  EXPECT_EQ(player->overlay.open->page, OverlayPage::settings);
  screen.press(gui::Key::escape);

  player->settings.ui.advanced = false;
  screen.settle();
  EXPECT_FALSE(screen.find("มิกเซอร์และเอฟเฟกต์ (Ctrl ↑)")) << "the mixer is for advanced mode";
  EXPECT_TRUE(named_under("ตั้งค่า (Ctrl+,)", "ตั้งค่า"));
}

TEST(Bar, AGroupsPopupClosesOnAChoiceAndOnAClickElsewhere) {
  TestScreen player;
  auto& screen = player.screen();
  player->settings.master.auto_level = false;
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
  EXPECT_TRUE(player->settings.master.auto_level);
  EXPECT_FALSE(screen.find(level_on));

  screen.click(ui::bar::glyph::sound_aids);
  EXPECT_TRUE(screen.find(level_on));
  screen.click(gui::Vec2{400, 200});
  EXPECT_FALSE(screen.find(level_on));
}

// A group's button is lit while any of its members is: for the sound aids, the drums among them.
TEST(Bar, TheSoundAidsLightWhileTheDrumsOrTheMetronomeGo) {
  TestScreen player;
  auto& screen = player.screen();
  player->settings.master.auto_level = false;
  player->settings.intermission.on = false;
  const auto lit = [&] {
    screen.settle();
    const gui::Rect button = screen.rect_of(ui::bar::glyph::sound_aids);
    const gui::Image image = screen.render();
    int green = 0;
    for (int y = static_cast<int>(button.top()) - 12; y < static_cast<int>(button.bottom()) + 12; ++y) {
      for (int x = static_cast<int>(button.left()) - 12; x < static_cast<int>(button.right()) + 12; ++x) {
        const auto pixel = image.at(x, y).straight();
        green += pixel[1] > 180 && pixel[0] < 90 && pixel[2] < 150;
      }
    }
    return green > 40;
  };
  EXPECT_FALSE(lit());
  player->rhythm.state.metronome_on = true;
  EXPECT_TRUE(lit());
  player->rhythm.state.metronome_on = false;
  player->rhythm.state.style = 3;
  EXPECT_TRUE(lit());
}

// The bar's own texts and glyphs, the time and the up-next pill among them, never cross: at the smallest
// window the strip keeps off the time, and a long hint is cut short before the status icon.
TEST(BarLooks, NothingCrossesTheTimeOrTheHintInEachLanguageAndSize) {
  const char* folder = std::getenv("ZOV_BAR_SHOTS");
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1280, 780}, gui::Vec2{1920, 1080}}) {
      for (const bool advanced : {true, false}) {
        TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                          size);
        player->settings.ui.advanced = advanced;  // the player starts in advanced mode
        player->synth.outputs.output_error = "no default output device";
        auto& screen = player.screen();
        screen.settle();
        const gui::Rect bar{{0, size.y - 74}, size};
        const std::string at = fmt::format("{} at {} wide, advanced {}", int(language), size.x, advanced);
        EXPECT_EQ(overlapping_texts(screen, bar), std::vector<std::string>{}) << at;
        const auto time = screen.find(" / 0:00");
        const auto warning = screen.find(ui::bar::glyph::warning);
        ASSERT_TRUE(time && warning) << at;
        EXPECT_LE(time->right() + 18, warning->left()) << at;
        if (const auto hint = screen.find(std::string(tr("พิมพ์ชื่อเพลงเพื่อค้นหา")))) {
          EXPECT_LT(hint->right(), warning->left() - 16) << at;
        }
        if (folder)
          screen.save_png(fmt::format("{}/bar-{}-{}-{}.png", folder, int(language), size.x, advanced));
      }
    }
  }
  use_language(config::Lang::thai);
}

// The marks stacked over a word (Lao has two over one letter) keep clear of the button above the caption: the
// row of pixels under each transport button is left dark across the caption's width.
TEST(BarLooks, ACaptionKeepsOffItsButtonInEachLanguage) {
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }});
    auto& screen = player.screen();
    screen.settle();
    const gui::Image image = screen.render();
    for (const auto& [tooltip, caption] :
         {std::pair{"เล่น (F5)", "เล่น"}, std::pair{"หยุดและกลับไปต้นเพลง (F7)", "หยุด"}}) {
      const gui::Rect button = screen.rect_of(std::string(tr(tooltip)));
      const gui::Rect text = screen.rect_of(std::string(tr(caption)));
      const int y = static_cast<int>(button.bottom());
      int lit = 0;
      for (int x = static_cast<int>(text.left()); x < static_cast<int>(text.right()); ++x) {
        const auto pixel = image.at(x, y).straight();
        lit += std::max({pixel[0], pixel[1], pixel[2]}) > 110;
      }
      EXPECT_EQ(lit, 0) << caption << " in language " << int(language);
    }
  }
  use_language(config::Lang::thai);
}

// How many rows of pixels below the top of its line a text's ink reaches: the lowest row in which a pixel of
// the text differs from the ground beside it. The top, for the window's edge cuts the line's box short.
int ink_below(const gui::Image& image, gui::Rect text) {
  const int top = static_cast<int>(text.top());
  const int left = static_cast<int>(text.left());
  int lowest = 0;
  for (int y = top; y < image.height; ++y) {
    const auto ground = image.at(left - 3, y).straight();
    for (int x = left; x < static_cast<int>(text.right()); ++x) {
      const auto pixel = image.at(x, y).straight();
      for (std::size_t channel = 0; channel < 3; ++channel) {
        if (std::abs(int(pixel[channel]) - int(ground[channel])) > 40) lowest = y - top;
      }
    }
  }
  return lowest;
}

// The buttons stand on one row 39 points below the bar's top, and each mark of a caption under them, above a
// letter or below it, lies whole inside the window: the captions of Play and Stop reach as far below their
// centre lines as they do with room to spare, on the smallest window and on a whole screen, in each language.
TEST(BarLooks, ACaptionKeepsItsMarksInsideTheWindow) {
  for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
    for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
      TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                        size);
      auto& screen = player.screen();
      screen.settle();
      const gui::Image image = screen.render();
      if (const char* folder = std::getenv("ZOV_BAR_SHOTS"))
        screen.save_png(fmt::format("{}/bar-{}-{}.png", folder, int(language), size.x));
      for (const char* tooltip : {"เล่น (F5)", "หยุดและกลับไปต้นเพลง (F7)", "ปิดเสียง"}) {
        EXPECT_EQ(screen.rect_of(std::string(tr(tooltip))).center().y, size.y - 74 + 39) << tooltip;
      }
      for (const auto& [tooltip, caption] :
           {std::pair{"เล่น (F5)", "เล่น"}, std::pair{"หยุดและกลับไปต้นเพลง (F7)", "หยุด"}}) {
        const std::string text(tr(caption));
        const float x = screen.rect_of(std::string(tr(tooltip))).center().x;
        gui::Harness room(
            [&](gui::Ui& ui) {
              ui.painter().fill(ui.max_rect(), gui::black);
              ui::bar::caption(ui, {x, 40}, text);
            },
            {size.x, 200});
        room.settle();
        const int whole = ink_below(room.render(), room.rect_of(text));
        EXPECT_GT(whole, 0) << text;
        EXPECT_EQ(ink_below(image, screen.rect_of(text)), whole) << text << " at " << size.x;
      }
    }
  }
  use_language(config::Lang::thai);
}

TEST(Bar, OnANarrowWindowFoldsTheLeftCommandsBehindOneButtonThatStillReachesThem) {
  const std::string more = "ปุ่มที่เหลือ ซึ่งแถบกว้างไม่พอ — คลิกเพื่อเลือก";
  TestScreen wide;
  wide.screen().settle();
  EXPECT_FALSE(wide.screen().find(more)) << "a 1280-point bar has room for every command";
  EXPECT_TRUE(wide.screen().find("คิวเพลง (↑)"));

  TestScreen player({}, {900, 560});
  auto& screen = player.screen();
  screen.settle();
  EXPECT_FALSE(screen.find("คิวเพลง (↑)"));
  const gui::Rect folded = screen.rect_of(more);
  EXPECT_LE(screen.rect_of(" / 0:00").right() + 18, folded.left());
  screen.hover("ปิดเสียง");  // the volume slides out and takes the time along, up to the strip but not under it
  EXPECT_EQ(screen.rect_of(more), folded);
  EXPECT_LE(screen.rect_of(" / 0:00").right() + 18, folded.left());

  screen.click(more);
  EXPECT_LT(screen.rect_of("คิวเพลง (↑)").left(),
            screen.rect_of("เซ็ตลิสต์ — รายการเพลงที่เตรียมไว้ก่อนโชว์ พร้อมคีย์และความเร็วของแต่ละเพลง (Ctrl P)").left())
      << "the popup keeps the order of the bar";
  screen.click("คิวเพลง (↑)");
  EXPECT_TRUE(player->search.queue_open);
  EXPECT_FALSE(screen.find("คิวเพลง (↑)")) << "a choice closes the popup";
  screen.press(gui::Key::escape);

  // A recording's timer takes its room beside the record button, and more folds away.
  screen.click("บันทึก — คลิกเพื่อเลือก บันทึกเสียง (MP3) หรือบันทึกวิดีโอหน้าจอ (AVI)");
  screen.click("บันทึกเสียงเป็น MP3 — คลิกเพื่อเริ่มบันทึกเสียงที่ออกลำโพง (คลิกขวา: เปิดโฟลเดอร์ไฟล์บันทึก)");
  ASSERT_TRUE(player->recording.audio);
  EXPECT_FALSE(screen.find("กำลังบันทึกเสียง — คลิกเพื่อหยุดและเซฟเป็นไฟล์ MP3")) << "the choice closed the popup";
  screen.advance(1);
  EXPECT_LE(screen.rect_of(" / 0:00").right() + 18, screen.rect_of(more).left());
  EXPECT_EQ(overlapping_texts(screen, {{0, 560 - 74}, {900, 560}}), std::vector<std::string>{});
}

}  // namespace
}  // namespace zov::player
