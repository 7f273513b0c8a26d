/*
 * Drives the lite player's bar as a user would: it clicks buttons by their Thai labels on the
 * LiteScreen's harness, then compares the player's state or the texts on screen. Playing, key,
 * volume, pages and queue are checked through the synth, the settings and the page kept in the UI
 * context. The closing question, the offer of the last show and the toasts are checked by their
 * rectangles, so a frame must have laid them out before they are measured. With ZOV_LITE_SHOTS
 * set, the layout tests also save pictures to that folder.
 */
#include <gmock/gmock.h>

#include "app/toasts.h"
#include "config/settings.h"
#include "config/snapshot.h"
#include "flow/play_queue.h"
#include "i18n/language.h"
#include "lite/lite_ids.h"
#include "lite/widgets.h"
#include "session/session.h"
#include "support/lite_screen.h"
#include "support/text_overlaps.h"
#include "synth/mixer.h"
#include "synth/transport.h"
#include "zov_gui/icons.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

using lite::LitePage;

// The Thai texts double as keys for tr, which gives the label in the language under test. They fit
// a player at rest: the play button does not yet say pause, the queue has no count, and the sixth
// entry is the key's own text, not a button.
constexpr std::string_view bar_labels[] = {"ค้นหาเพลง", "เล่น",    "เพลงถัดไป", "หยุด", "คีย์ −",    "คีย์เดิม",
                                           "คีย์ +",     "เสียง −", "เสียง +",   "คิว",  "ช่วยเหลือ", "เต็มจอ"};

// The open page lives in the UI context and not in the player's state, hence the way through the
// screen.
LitePage page_of(LiteScreen& player) {
  return lite::lite_page_open(player.screen().ctx());
}

// Eleven big buttons are wider than a small window: the row shrinks until each of them, and the key between
// them, shows whole and apart, in every language and also with the larger UI.
TEST(LiteBar, EveryButtonFitsTheWindowInEachLanguageAndSize) {
  const char* folder = std::getenv("ZOV_LITE_SHOTS");
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    // Three languages, two window sizes and two UI sizes make 12 players, each started afresh with
    // its settings.
    for (const gui::Vec2 size : {gui::Vec2{1024, 640}, gui::Vec2{920, 520}}) {
      for (const bool large : {false, true}) {
        LiteScreen player({.settings =
                               [&](config::Settings& settings) {
                                 settings.ui.language = language;
                                 settings.ui.large = large;
                               }},
                          size);
        auto& screen = player.screen();
        screen.settle();
        const std::string at = fmt::format("language {} at {} wide, large {}", int(language), size.x, large);
        // The harness finds texts in pixels.
        const gui::Rect window{{0, 0}, size};
        // The bar is the window's lowest 96 points, scaled by the zoom. At a zoom of 1, a window
        // 640 high gives a bar from 544 down to 640.
        const gui::Rect bar = window.with_top(window.bottom() - 96 * screen.ctx().zoom());
        for (const std::string_view label : bar_labels) {
          const std::string shown(tr(label));
          // A label that is missing or cut ends the test here, because its rectangle is asked for
          // next.
          ASSERT_TRUE(screen.shows_whole(shown)) << shown << ", " << at;
          EXPECT_TRUE(bar.contains(screen.rect_of(shown))) << shown << ", " << at;
        }
        EXPECT_THAT(overlapping_texts(screen, bar), testing::IsEmpty()) << at;
        if (folder) screen.save_png(fmt::format("{}/bar-{}-{}-{}.png", folder, int(language), size.x, large));
      }
    }
  }
  // The last round ran in Lao, while the tests after this one look for Thai labels.
  use_language(config::Lang::thai);
}

TEST(LiteBar, PlaysAndStopsOnlyASongThatIsUnderWay) {
  LiteScreen player;
  auto& screen = player.screen();
  queue_song(player, player.write_song("A1"));
  // Gives the queued song time to start. From then on the same button reads as pause, and it turns
  // back to play once the song is paused.
  player.advance(0.5);
  ASSERT_EQ(player->synth.transport.play_state, PlayState::playing);
  EXPECT_TRUE(screen.shows("พัก"));

  screen.click("พัก");
  EXPECT_EQ(player->synth.transport.play_state, PlayState::paused);
  screen.click("เล่น");
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing);
  screen.click("หยุด");
  EXPECT_EQ(player->synth.transport.play_state, PlayState::stopped);

  // Stopped, with the song still loaded: neither answers.
  screen.click("เล่น");
  screen.click("หยุด");
  EXPECT_EQ(player->synth.transport.play_state, PlayState::stopped);
}

TEST(LiteBar, StepsTheKeyAndTheVolumeWithinTheirBounds) {
  LiteScreen player;
  auto& screen = player.screen();
  EXPECT_TRUE(screen.shows("คีย์เดิม"));
  screen.click("คีย์ +");
  screen.click("คีย์ +");
  screen.click("คีย์ +");
  EXPECT_EQ(player->synth.transport.key, 3);
  EXPECT_TRUE(screen.shows("+3"));
  // Five steps down from +3 pass through the original key and end at 3 - 5 = -2.
  for (int i = 0; i < 5; ++i) screen.click("คีย์ −");
  EXPECT_TRUE(screen.shows("-2"));

  struct Step {
    float from;
    std::string_view button;
    float to;
  };
  // One click moves the volume by 0.07: 0.5 becomes 0.43. The other two would overshoot, to -0.02
  // and 1.05, and must stop at 0 and 1.
  for (const Step step : {Step{0.5f, "เสียง −", 0.43f}, Step{0.05f, "เสียง −", 0}, Step{0.98f, "เสียง +", 1}}) {
    // Sets the starting volume directly, so no step depends on where the one before it ended.
    set_master_volume(player->synth, step.from);
    screen.click(step.button);
    EXPECT_FLOAT_EQ(player->synth.mixer.volume, step.to) << step.from << " " << step.button;
  }
  // The clicks are checked on the mixer at once, but the settings are read after a little time has
  // run. The 1 is what the last step left.
  player.advance(0.1);
  EXPECT_FLOAT_EQ(player->settings.master.volume, 1);
}

TEST(LiteBar, OpensOnePageAtATimeAndCountsTheQueue) {
  LiteScreen player;
  auto& screen = player.screen();
  EXPECT_EQ(page_of(player), LitePage::stage);
  screen.click("คิว");
  EXPECT_EQ(page_of(player), LitePage::queue);
  // A page gives way directly to another, with no stop at the stage. While the search is open its
  // button offers the lyrics instead, and that click leads back to the stage.
  screen.click("ค้นหาเพลง");
  EXPECT_EQ(page_of(player), LitePage::search);
  screen.click("ดูเนื้อเพลง");
  EXPECT_EQ(page_of(player), LitePage::stage);
  screen.click("ช่วยเหลือ");
  EXPECT_EQ(page_of(player), LitePage::help);
  // The help button keeps its label while its page is open, and a second click closes the page.
  screen.click("ช่วยเหลือ");
  EXPECT_EQ(page_of(player), LitePage::stage);

  queue_song(player, player.write_song("A1"));
  // A1 is taken to be sung, so these three are what waits and the button counts 3. The next-song
  // button then takes B2 out of the queue, which leaves 2.
  for (const char* id : {"B2", "C3", "D4"}) queue_song(player, player.write_song(id));
  screen.settle();
  EXPECT_TRUE(screen.shows("คิว (3)"));
  screen.click("เพลงถัดไป");
  EXPECT_TRUE(screen.shows("คิว (2)"));
}

// Asked while the offer of the last show waits, the question stands above the offer, and both above the bar,
// each with its buttons in reach.
TEST(LiteBar, AsksBeforeClosingClearOfTheOfferOfTheLastShow) {
  for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
    LiteScreen player({}, size);
    // The offer is put straight into the session, in place of a real show that was cut short.
    player->session.offer = config::Snapshot{.song = player.write_song("S1"), .pos = 75, .playing = true};
    auto& screen = player.screen();
    screen.click(std::string(tr("ปิดโปรแกรม (จะถามอีกครั้งก่อนปิด)")));
    ASSERT_TRUE(screen.shows("ปิดโปรแกรมหรือไม่?"));
    const auto question = screen.ctx().area_rect(gui::Id("lite-close-window"));
    const auto offer = screen.ctx().area_rect(gui::Id("session-offer"));
    // An area that was not drawn has no rectangle, so both must be there before they are
    // dereferenced below.
    ASSERT_TRUE(question && offer) << size.x;
    if (const char* folder = std::getenv("ZOV_LITE_SHOTS"))
      screen.save_png(fmt::format("{}/close-and-offer-{}.png", folder, size.x));
    EXPECT_FALSE(question->intersects(*offer)) << size.x;
    // Heights grow downwards: the offer's lower edge must not pass the top of a label in the bar.
    EXPECT_LE(offer->bottom(), screen.rect_of("ค้นหาเพลง").top()) << size.x;
    // Two of these buttons belong to the offer and one to the question. Lying wholly inside either
    // panel shows that none hangs over its edge.
    for (const char* button : {"กู้คืนค่าเดิม", "เริ่มต้นใหม่", "ไม่ปิด"})
      EXPECT_TRUE(offer->contains(screen.rect_of(button)) || question->contains(screen.rect_of(button)))
          << button;
    // The question is answered first. Declining it must leave the offer standing, since the next
    // click needs the offer's own button.
    screen.click("ไม่ปิด");
    EXPECT_FALSE(screen.shows("ปิดโปรแกรมหรือไม่?"));
    screen.click("เริ่มต้นใหม่");
    EXPECT_FALSE(player->session.offer) << size.x;
  }
}

// The toasts stand clear of the offer of the last show, whose buttons stay in sight, below the close button
// and above the bar: the bank's toast at the start, and the newest of two where the room holds only one.
TEST(LiteBar, ToastsStandClearOfTheOfferOfTheLastShow) {
  for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
    LiteScreen player({}, size);
    player->session.offer = config::Snapshot{.song = player.write_song("S1"), .pos = 75, .playing = true};
    auto& screen = player.screen();
    // Returns nothing, as ASSERT_TRUE requires, so a failed one ends this check and not the whole
    // test. Settling first lets a toast that was just added find its place before it is measured.
    const auto stands_clear = [&](const char* text) {
      screen.settle();
      const auto offer = screen.ctx().area_rect(gui::Id("session-offer"));
      const auto shown = screen.find(text);
      ASSERT_TRUE(offer && shown) << text << " at " << size.x;
      // Widening the offer by 8 points demands a visible gap: a toast that merely touches the
      // offer fails.
      EXPECT_FALSE(shown->intersects(offer->expand(8))) << text << " at " << size.x;
      const gui::Rect close = screen.rect_of(std::string(tr("ปิดโปรแกรม (จะถามอีกครั้งก่อนปิด)")));
      EXPECT_FALSE(shown->intersects(close.expand(8))) << text << " at " << size.x;
      EXPECT_LE(shown->bottom(), screen.rect_of("ค้นหาเพลง").top()) << text << " at " << size.x;
    };
    notify(player->toasts, "SoundFont: MuseScore_General_Lite.sf3 · 311 sounds, the bank of the songs");
    stands_clear("SoundFont: MuseScore_General_Lite.sf3");
    // The first toast has not been taken away, so the two compete for the room that the offer
    // leaves.
    notify(player->toasts, "a second toast");
    stands_clear("a second toast");
    if (const char* folder = std::getenv("ZOV_LITE_SHOTS"))
      screen.save_png(fmt::format("{}/toasts-and-offer-{}.png", folder, size.x));
  }
}

TEST(LiteBar, AsksBeforeClosingAndOnlyThenCloses) {
  LiteScreen player;
  auto& screen = player.screen();
  // Drops whatever the window was told during the start, so that the empty list below speaks of
  // the click alone.
  screen.take_commands();
  screen.click(std::string(tr("ปิดโปรแกรม (จะถามอีกครั้งก่อนปิด)")));
  EXPECT_TRUE(screen.shows("ปิดโปรแกรมหรือไม่?"));
  EXPECT_THAT(screen.take_commands(), testing::IsEmpty());
  screen.click("ไม่ปิด");
  EXPECT_FALSE(screen.shows("ปิดโปรแกรมหรือไม่?"));

  screen.click(std::string(tr("ปิดโปรแกรม (จะถามอีกครั้งก่อนปิด)")));
  // The number says which of the matching texts to click, counted from 0.
  screen.click({"ปิดโปรแกรม", 0});
  const auto commands = screen.take_commands();
  // Other commands may come along with it; what counts is that a close is among them.
  EXPECT_TRUE(std::ranges::any_of(commands, [](const gui::WindowCommand& command) {
    return std::holds_alternative<gui::command::Close>(command);
  }));
}

}  // namespace
}  // namespace zov::player
