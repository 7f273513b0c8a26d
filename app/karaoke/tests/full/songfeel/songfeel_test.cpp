/*
 * Tests the three windows opened by the flags in player->feel: human feel, song sections and
 * singer parts. A test raises a flag, lets the screen settle so that the window is laid out, then
 * clicks by visible text and reads back the settings, the synth's transport or the song being
 * played. The sections and parts windows need a current song, so their fixtures start one and wait
 * for it before opening the window.
 */
#include <gmock/gmock.h>

#include "config/settings.h"
#include "flow/feel_windows.h"
#include "flow/now_playing.h"
#include "flow/start_song.h"
#include "full/partswin/parts_window.h"
#include "full/songfeel/human_window.h"
#include "full/songfeel/sections_window.h"
#include "support/test_screen.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_fixtures/songs.h"
#include "zov_gui/draw_list.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

TEST(HumanWindow, APresetLightsAndRetimesAtOnce) {
  TestScreen player;
  auto& screen = player.screen();
  player->feel.human = true;
  screen.settle();
  screen.click("พอดี");
  EXPECT_EQ(ui::human_percents(player->settings), (ui::HumanPercents{60, 50, 50, 50, 40, 40, 30}));
  // The transport holds fractions: the seven percents over 100 in the same order, 60 becoming 0.6,
  // and an eighth amount that is not among the percents, 0.5 here.
  EXPECT_THAT(player->synth.transport.human, ElementsAre(0.6f, 0.5f, 0.5f, 0.5f, 0.4f, 0.4f, 0.3f, 0.5f));

  screen.click("ปิด: ทุกเครื่องเล่นตรงตามไฟล์เพลงทุกอย่าง · ใช้เมื่ออยากฟังเสียงดิบของไฟล์");
  EXPECT_EQ(ui::human_percents(player->settings), ui::HumanPercents{});
  // Off zeroes all eight amounts, the eighth included.
  EXPECT_THAT(player->synth.transport.human, testing::Each(0.0f));
}

// In Thai one word, ปิด, serves for both "off" and "close", so the English text must choose the
// right meaning for the preset.
TEST(HumanWindow, ItsOffPresetReadsOffInEnglish) {
  TestScreen player(
      {.settings = [](config::Settings& settings) { settings.ui.language = config::Lang::english; }});
  player->feel.human = true;
  player.screen().settle();
  EXPECT_FALSE(player.screen().shows("Close"));
  player.screen().click("Off");
  EXPECT_EQ(ui::human_percents(player->settings), ui::HumanPercents{});
}

// While the pointer is down the slider changes the setting alone, and the transport keeps its old
// amounts. The release hands the new value over.
TEST(HumanWindow, ADragRetimesOnceWhenReleased) {
  TestScreen player;
  auto& screen = player.screen();
  player->feel.human = true;
  screen.settle();
  const auto before = player->synth.transport.human;
  const gui::Rect rail = screen.rect_of("ความเป็นคนของกีตาร์");
  screen.pointer_down(rail.at({0.2f, 0.5f}));
  screen.hover(rail.at({0.8f, 0.5f}));
  EXPECT_NE(player->settings.feel.guitar, 60);
  EXPECT_EQ(player->synth.transport.human, before);
  screen.pointer_up();
  // The guitar's amount is the transport's first, so a setting of 75 would arrive as 0.75.
  EXPECT_FLOAT_EQ(player->synth.transport.human[0], player->settings.feel.guitar / 100.0f);
}

// On the smallest window too it opens below the key, tempo and volume box and above the bar, and scrolls its
// sliders: grown past the bar, it was pushed up over the box.
TEST(HumanWindow, OpensClearOfTheLiveBoxAndOfPlayAndStop) {
  for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
    TestScreen player({.settings = [](config::Settings& settings) { settings.ui.advanced = true; }}, size);
    ASSERT_TRUE(start_song(player, player.write_song(fixtures::SongSketch{.id = "H1", .lines = {"a", "b"}})));
    // A successful start_song does not yet promise a current song, so the test waits for one.
    player.wait_for([&] { return player->playing.current.has_value(); });
    player->feel.human = true;
    auto& screen = player.screen();
    screen.settle();
    const auto box = screen.ctx().area_rect(gui::Id("livebox"));
    const auto window = screen.ctx().area_rect(gui::Id("human-window"));
    ASSERT_TRUE(box && window) << size.x;
    EXPECT_FALSE(window->intersects(*box)) << size.x;
    // The button reads pause or play according to the state, and rect_of needs the label now on
    // the screen.
    const std::string play = screen.find("พัก (F6)") ? "พัก (F6)" : "เล่น (F5)";
    for (const std::string& button : {play, std::string("หยุดและกลับไปต้นเพลง (F7)")})
      EXPECT_FALSE(window->intersects(screen.rect_of(button))) << button << " at " << size.x;
    // Its last hint is reached by scrolling, inside the window.
    screen.hover("เสียงสไลด์");
    EXPECT_TRUE(window->contains(screen.rect_of("เสียงสไลด์").center())) << size.x;
  }
}

// A setting edited by hand beyond 100 is held to 100 as soon as the window shows, and so lights "Full".
TEST(HumanWindow, HoldsAHandEditedAmountTo100) {
  TestScreen player({.settings = [](config::Settings& settings) {
    ui::set_human_percents(settings, {100, 100, 100, 100, 100, 150, 100});
  }});
  EXPECT_EQ(player->settings.feel.winds, 150);  // untouched while the window is closed
  player->feel.human = true;
  auto& screen = player.screen();
  screen.settle();
  EXPECT_EQ(ui::human_percents(player->settings), (ui::HumanPercents{100, 100, 100, 100, 100, 100, 100}));
  // A chip's state shows in the colour of its text, so this searches the drawn layers for the
  // first text equal to the label. A label that was not drawn gives nullopt, which equals no
  // colour, and the check fails.
  const auto colour_of = [&](std::string_view label) -> std::optional<gui::Color> {
    for (const gui::DrawList* layer : screen.output().main.layers) {
      for (const auto& text : layer->texts()) {
        if (text.text == label) return text.color;
      }
    }
    return std::nullopt;
  };
  EXPECT_EQ(colour_of("เต็มที่"), screen.ctx().style().chip_on.text);
  EXPECT_EQ(colour_of("พอดี"), screen.ctx().style().chip.text);
}

// A number of 0 is left out of the label, and a kind without a translation passes through as
// written, still followed by its number.
TEST(SectionLabel, TranslatesTheKnownKinds) {
  EXPECT_EQ(ui::section_label("verse", 2), "ท่อนร้อง 2");
  EXPECT_EQ(ui::section_label("outro", 0), "จบเพลง");
  EXPECT_EQ(ui::section_label("กลองโซโล่", 1), "กลองโซโล่ 1");
}

struct SectionsWindow : testing::Test {
  // Puts the sections in the document before taking their times, and writes S1.zov before the song
  // starts, so the player and the test work from the same sections.
  void start(const song::Sections& sections) {
    auto doc = fixtures::song_doc({.id = "S1", .lines = {"a", "b", "c"}});
    doc.sections = sections;
    const auto song = player.write_song("S1");
    player.folder.write("songs/S1.zov", fixtures::zov_file(doc));
    times = doc.section_times();
    ASSERT_TRUE(start_song(player, song));
    player.wait_for([&] { return player->playing.current.has_value(); });
    player->feel.sections = true;
    player.screen().settle();
  }

  TestScreen player;
  std::vector<song::TimedSection> times;
};

TEST_F(SectionsWindow, ListsTheSectionsAndJumpsAlittleBeforeOne) {
  start({.list = {{0, "intro", 0}, {3840, "verse", 1}, {5760, "solo", 0}}, .by = "auto"});
  ASSERT_EQ(times.size(), 3);
  auto& screen = player.screen();
  EXPECT_TRUE(screen.shows("ที่มาของท่อน: คำนวณอัตโนมัติตอนแปลงไฟล์"));
  EXPECT_TRUE(screen.shows("มิกซ์: ไฟล์ไม่มีข้อมูลมิกซ์"));
  // Builds the row's text: the start rounded to a whole second, so 7.6 would read 0:08. The minute
  // is fixed at 0, so the verse must start within the first minute.
  const auto verse = fmt::format("0:{:02}   ท่อนร้อง 1", static_cast<int>(std::round(times[1].start)));
  const PlayState state = player->synth.transport.play_state;
  screen.click(verse);
  // The jump lands 0.3 seconds ahead of the section, and leaves playing or stopped as it was.
  EXPECT_NEAR(song_position(player->synth), times[1].start - 0.3, 0.02);
  EXPECT_EQ(player->synth.transport.play_state, state);
}

TEST_F(SectionsWindow, TellsOfASongWithoutSections) {
  start({});
  EXPECT_TRUE(player.screen().shows("เพลงนี้ไม่มีข้อมูลท่อน"));
  // The line about where the sections come from is left out, not shown empty.
  EXPECT_FALSE(player.screen().shows("ที่มาของท่อน:"));
}

TEST_F(SectionsWindow, OpensAtTheRightNearTheTopAndTheHumanFeelOneBelowTheLiveBox) {
  player->settings.ui.advanced = true;  // the box's three rows
  player->feel.human = true;
  // Both the box's setting and the human window's flag are set by now, because start settles the
  // screen.
  start({});
  auto& ctx = player.screen().ctx();
  const auto sections = ctx.area_rect(gui::Id("sections-window"));
  ASSERT_TRUE(sections);
  // Measured from the right edge: on a screen 1280 points wide the window would start at 880.
  EXPECT_FLOAT_EQ(sections->left(), ctx.screen().right() - 400);
  EXPECT_FLOAT_EQ(sections->top(), ctx.screen().top() + 80);
  const auto box = ctx.area_rect(gui::Id("livebox"));
  const auto human = ctx.area_rect(gui::Id("human-window"));
  ASSERT_TRUE(box && human);
  EXPECT_FALSE(human->intersects(*box));
}

// Starts a five-line song and opens the parts window on it. The constructor uses EXPECT_TRUE
// because googletest's ASSERT macros return from the function, which a constructor does not allow.
struct PartsWindow : testing::Test {
  PartsWindow() {
    const auto song = player.write_song(fixtures::SongSketch{.id = "D1", .lines = {"a", "b", "c", "d", "e"}});
    EXPECT_TRUE(start_song(player, song));
    player.wait_for([&] { return player->playing.current.has_value(); });
    uid = player->playing.current->song.uid;
    player->feel.parts = true;
    player.screen().settle();
  }
  // Looks the song's entry up afresh at each call, as a click may add or erase it. Null means
  // there is no entry, which differs from an entry full of zeros.
  const std::vector<std::uint8_t>* stored() {
    const auto found = player->settings.lyrics.parts.find(uid);
    return found == player->settings.lyrics.parts.end() ? nullptr : &found->second;
  }

  TestScreen player;
  std::string uid;
};

TEST_F(PartsWindow, SharesTheLinesAndClearsTheEntryWhenAllFollowTheSong) {
  auto& screen = player.screen();
  EXPECT_EQ(stored(), nullptr);  // opening writes nothing
  EXPECT_TRUE(screen.shows("3. c"));
  screen.click("สลับ 2 คน");
  ASSERT_NE(stored(), nullptr);
  EXPECT_THAT(*stored(), ElementsAre(1, 2, 1, 2, 1));
  screen.click("สลับ 3 คน");
  // Singers count from 1 and start over after the last: with three, the line at index 3 gets 3 % 3
  // + 1 = 1 and the next gets 2.
  EXPECT_THAT(*stored(), ElementsAre(1, 2, 3, 1, 2));
  screen.settle();
  // The choice also reaches the song being played: the stored 3 on the third line becomes singer3.
  EXPECT_EQ(player->playing.current->timeline.lines[2].part, song::SingerPart::singer3);

  screen.click("ตามเนื้อเพลง (ล้างที่ตั้งไว้)");
  // Going back to the song's own parts removes the entry instead of storing five zeros.
  EXPECT_EQ(stored(), nullptr);
}

TEST_F(PartsWindow, ClosesByItsOwnCloseButton) {
  player.screen().click("ปิดหน้าต่างนี้");
  EXPECT_FALSE(player->feel.parts);
}

// The entry has eight values for a five-line song, and its 7 is none of the window's own choices.
// Showing the window leaves it alone. A change to the second line cuts the list to five values and
// sets that line to 4, but the first line keeps its 7.
TEST_F(PartsWindow, KeepsAnUnknownChoiceUntilItsLineChanges) {
  player->settings.lyrics.parts[uid] = {7, 0, 0, 0, 0, 0, 0, 0};
  auto& screen = player.screen();
  screen.settle();
  EXPECT_THAT(*stored(), ElementsAre(7, 0, 0, 0, 0, 0, 0, 0));
  screen.click(gui::Target("ประสาน", 1));  // the second line's
  EXPECT_THAT(*stored(), ElementsAre(7, 4, 0, 0, 0));
}

}  // namespace
}  // namespace zov::player
