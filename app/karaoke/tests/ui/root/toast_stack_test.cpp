#include <gtest/gtest.h>

#include "app/toasts.h"
#include "config/settings.h"
#include "config/snapshot.h"
#include "flow/now_playing.h"
#include "flow/start_song.h"
#include "full/bar/bar_widgets.h"
#include "mix/mixer_window.h"
#include "session/session.h"
#include "support/test_screen.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

// In the smallest window four long toasts do not fit above the bar: the oldest give way, and none lies on it.
TEST(ToastStack, KeepsToTheRoomAboveTheBar) {
  constexpr gui::Vec2 size{900, 560};
  TestScreen player({}, size);
  auto& screen = player.screen();
  const std::string long_text(
      "The quick brown fox jumps over the lazy dog, and then it does so again, and again, for a long while "
      "until the line has wrapped a few times over. ");
  for (const auto* name : {"first", "second", "third", "fourth"})
    notify(player->toasts, fmt::format("{}{}{}{}", name, long_text, long_text, long_text));
  screen.settle();

  EXPECT_TRUE(screen.shows("fourth"));
  EXPECT_FALSE(screen.shows("first"));
  for (const auto* name : {"second", "third", "fourth"}) {
    if (const auto shown = screen.find(name)) {
      EXPECT_LE(shown->bottom(), size.y - 74) << name;
    }
  }
}

// A damaged catalogue tells of it, and then the scans and the sound bank that follow tell of theirs: the
// error stays among the four shown, the newest notices beside it.
TEST(ToastStack, KeepsAnErrorWhileNoticesFollowIt) {
  TestScreen player({}, {900, 560});
  auto& screen = player.screen();
  notify_error(player->toasts, "the catalogue was damaged");
  for (const auto* name : {"first notice", "second notice", "third notice", "fourth notice"})
    notify(player->toasts, name);
  screen.settle();

  EXPECT_TRUE(screen.shows("the catalogue was damaged"));
  EXPECT_FALSE(screen.shows("first notice"));
  for (const auto* name : {"second notice", "third notice", "fourth notice"})
    EXPECT_TRUE(screen.shows(name)) << name;
  // Newest at the top, the error where its time puts it.
  EXPECT_LT(screen.rect_of("fourth notice").top(), screen.rect_of("second notice").top());
  EXPECT_LT(screen.rect_of("second notice").top(), screen.rect_of("the catalogue was damaged").top());
}

// A group's popup above the bar is not covered: the toasts stand above it while it is open.
TEST(ToastStack, StandsAboveAnOpenGroupsPopup) {
  TestScreen player;
  auto& screen = player.screen();
  screen.click(ui::bar::glyph::sound_aids);
  notify(player->toasts, "a toast");
  screen.settle();
  const float popup_top = screen.ctx().screen().bottom() - 74 - 58;
  EXPECT_LE(screen.rect_of("a toast").bottom(), popup_top);
}

// The offer to put back the last show keeps its buttons in sight: the toasts stand clear of it, above the
// bar, on the smallest window and on a whole screen.
TEST(ToastStack, StandsClearOfTheOfferOfTheLastShow) {
  for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
    TestScreen player({}, size);
    player->session.offer = config::Snapshot{.song = player.write_song("S1"), .pos = 75, .playing = true};
    auto& screen = player.screen();
    for (const auto* text :
         {"SoundFont: MuseScore_General_Lite.sf3 · 311 sounds, the bank of the songs", "a second toast"})
      notify(player->toasts, text);
    screen.settle();
    const auto offer = screen.ctx().area_rect(gui::Id("session-offer"));
    ASSERT_TRUE(offer) << size.x;
    if (const char* folder = std::getenv("ZOV_TOAST_SHOTS"))
      screen.save_png(fmt::format("{}/offer-{}.png", folder, size.x));
    for (const auto* text : {"SoundFont: MuseScore_General_Lite.sf3", "a second toast"}) {
      const auto shown = screen.find(text);
      ASSERT_TRUE(shown) << text << " at " << size.x;
      EXPECT_FALSE(shown->intersects(offer->expand(8))) << text << " at " << size.x;
      EXPECT_LE(shown->bottom(), size.y - 74) << text << " at " << size.x;
    }
  }
}

// While a song plays, the toasts stand clear of what the host must see meanwhile, on the smallest window and
// on a whole screen: the main menu opened near the corner, the offer to put back the last show with the key
// and volume box beside it, and the docked mixer's header.
TEST(ToastStack, StandsClearOfWhatMustStayInSight) {
  struct Case {
    const char* what;
    std::function<void(TestScreen&)> open;
    std::function<std::vector<gui::Rect>(gui::Harness&)> kept_in_sight;
  };
  const auto area = [](gui::Harness& screen, const char* id) {
    const auto rect = screen.ctx().area_rect(gui::Id(id));
    EXPECT_TRUE(rect) << id;
    return rect.value_or(gui::Rect::nothing());
  };
  const std::vector<Case> cases = {
      {"the main menu",
       [](TestScreen& player) {
         const gui::Rect screen = player.screen().ctx().screen();
         player.screen().right_click(gui::Vec2{screen.right() - 300, 0.3f * screen.height()});
       },
       [](gui::Harness& screen) { return screen.ctx().open_menu_rects(); }},
      {"the offer and the key box",
       [](TestScreen& player) {
         player->session.offer = config::Snapshot{.song = player->playing.current->song, .pos = 75};
       },
       [&](gui::Harness& screen) {
         return std::vector{area(screen, "session-offer"), area(screen, "livebox")};
       }},
      {"the docked mixer",
       [](TestScreen& player) {
         player->settings.mixer.docked = true;
         open_mixer(player.app());
       },
       [](gui::Harness& screen) { return screen.marked("mixer-header"); }},
  };
  const std::vector<std::string> texts = {
      "SoundFont not found: /media/host/banks/a bank on the disk that is not plugged in today.sf2",
      "Using the SoundFont that came with the program instead: C:/Program Files/ZOVELTA KARAOKE/soundfonts",
      "Added to the queue: the first song", "Added to the queue: the second song"};
  for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
    for (const Case& test : cases) {
      TestScreen player({.settings = [](config::Settings& settings) { settings.ui.advanced = true; }}, size);
      ASSERT_TRUE(start_song(player.app(), player.write_song("S1")));
      auto& screen = player.screen();
      screen.settle();
      test.open(player);
      notify_error(player->toasts, texts[0]);
      notify_error(player->toasts, texts[1]);
      notify(player->toasts, texts[2]);
      notify(player->toasts, texts[3]);
      screen.settle();
      screen.settle();  // the offer stands where the toasts read it, a frame before
      const std::string where = fmt::format("{} at {}", test.what, size.x);
      if (const char* folder = std::getenv("ZOV_TOAST_SHOTS"))
        screen.save_png(fmt::format("{}/{} {}.png", folder, test.what, size.x));
      const std::vector<gui::Rect> kept = test.kept_in_sight(screen);
      ASSERT_FALSE(kept.empty()) << where;
      EXPECT_TRUE(screen.shows(texts[0].substr(0, 20))) << where;
      for (const std::string& text : texts) {
        const auto shown = screen.find(text.substr(0, 20));
        if (!shown) continue;
        EXPECT_LE(shown->bottom(), size.y - 74) << text << ", " << where;
        for (const gui::Rect& thing : kept) EXPECT_FALSE(shown->intersects(thing)) << text << ", " << where;
      }
    }
  }
}

// On the smallest window the main menu opened near the middle stands across the toasts' column from top to
// bottom, with no room for a column left of it: the newest toast shows in its corner all the same.
TEST(ToastStack, ShowsTheNewestWhereAMenuLeavesItNoRoom) {
  TestScreen player({.settings = [](config::Settings& settings) { settings.ui.advanced = true; }},
                    {900, 560});
  ASSERT_TRUE(start_song(player.app(), player.write_song("S1")));
  auto& screen = player.screen();
  screen.settle();
  screen.right_click(gui::Vec2{250, 40});
  screen.settle();
  const std::vector<gui::Rect> menus = screen.ctx().open_menu_rects();
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_LT(menus[0].left(), 900 - 16 - 400);
  ASSERT_GE(menus[0].height(), 560 - 86);
  notify(player->toasts, "Added to the queue: the first song");
  notify_error(player->toasts, "SoundFont not found: the bank on the disk that is not plugged in today");
  screen.settle();
  EXPECT_TRUE(screen.shows("SoundFont not found"));
  EXPECT_FALSE(screen.shows("Added to the queue"));
  EXPECT_GT(screen.rect_of("SoundFont not found").right(), menus[0].right());
}

// Beside the open main menu on a whole screen, the errors stand where they stood when the notices above them
// leave, though the room above the menu could now hold them.
TEST(ToastStack, StaysWhereItStandsWhileAMenuIsOpen) {
  constexpr gui::Vec2 size{1920, 1080};
  TestScreen player({.settings = [](config::Settings& settings) { settings.ui.advanced = true; }}, size);
  ASSERT_TRUE(start_song(player.app(), player.write_song("S1")));
  auto& screen = player.screen();
  screen.settle();
  screen.right_click(gui::Vec2{size.x - 300, 0.3f * size.y});
  screen.settle();
  notify_error(player->toasts,
               "SoundFont not found: /media/host/banks/a bank on the disk that is not plugged in");
  notify_error(player->toasts,
               "Using the SoundFont that came with the program instead: C:/Program Files/Bank");
  notify(player->toasts, "Added to the queue: the first song");
  notify(player->toasts, "Added to the queue: the second song");
  screen.settle();
  const gui::Rect first = screen.rect_of("SoundFont not found");
  player.advance(4);
  ASSERT_EQ(screen.ctx().open_menu_rects().size(), 1u);
  EXPECT_FALSE(screen.shows("Added to the queue"));
  const gui::Rect last = screen.rect_of("SoundFont not found");
  EXPECT_EQ(last.left(), first.left());
  EXPECT_EQ(last.top(), first.top());
}

// Show mode switched on from the bar tells of it in a toast of two lines, while the pointer still rests on
// the lock: its hover text stands where it does not meet the toast, in each language.
TEST(ToastStack, NoHoverTextMeetsIt) {
  constexpr std::string_view off =
      "โหมดแสดง: ปิดอยู่ — คลิกเพื่อเปิด ล็อกตั้งค่า ล้างคิว ปิดโปรแกรม กันกดพลาดระหว่างโชว์ (Ctrl Shift P)";
  constexpr std::string_view on = "โหมดแสดง: เปิดอยู่ — ปุ่มอันตรายถูกล็อก คลิกเพื่อปิดโหมด";
  for (const config::Lang language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                      {900, 560});
    auto& screen = player.screen();
    screen.click(std::string(tr(off)));
    screen.hover(std::string(tr(on)));
    screen.advance(1.5);
    const auto toasts = screen.ctx().area_rect(gui::Id("toasts"));
    const auto hover_text = screen.ctx().area_rect(gui::Id("tooltip"));
    ASSERT_TRUE(toasts && hover_text) << static_cast<int>(language);
    if (const char* folder = std::getenv("ZOV_TOAST_SHOTS"))
      screen.save_png(fmt::format("{}/lock-{}.png", folder, static_cast<int>(language)));
    EXPECT_FALSE(hover_text->intersects(*toasts)) << static_cast<int>(language);
    EXPECT_TRUE(screen.shows(tr("โหมดแสดงเปิดแล้ว: ปุ่มอันตรายถูกล็อก ปลดล็อกโดยกดปุ่มบนจอค้างไว้")));
  }
}

}  // namespace
}  // namespace zov::player
