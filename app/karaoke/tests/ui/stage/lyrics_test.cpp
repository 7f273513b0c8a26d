/*
 * Tests the lyrics from the bottom up: the clock that smooths the song's time, the cue that picks
 * the current line, the wipe's position, the rows of each layout, and then the painted picture.
 * The arithmetic is tested with plain calls. The painting tests set a scene, settle a test screen
 * and look at its texts or at the extent of an exact colour.
 */
#include "ui/stage/lyrics/lyrics.h"

#include <gmock/gmock.h>

#include <set>

#include "ui/stage/beat.h"
#include "ui/stage/lyrics/lyric_clock.h"
#include "ui/stage/lyrics/lyric_text.h"
#include "ui/stage/lyrics/wipe.h"
#include "zov_gui/harness.h"

namespace zov::player::ui {
namespace {

using testing::ElementsAre;

// Each word takes a second, and a beat half of one.
song::StageLine line_of(double start, const std::vector<std::string>& words) {
  // The braces evaluate from left to right, so a word starts at the old end and ends at the raised
  // one: line_of(10, {"a"}) gives a word from 10 to 11. Without words the line ends where it
  // starts.
  song::StageLine line{.start = start, .end = start};
  for (const auto& word : words) line.words.push_back({word, line.end, ++line.end});
  return line;
}

struct Stage {
  std::vector<song::StageLine> lines;
  LyricScene scene{.mode = config::LyricMode::classic};
  gui::Harness screen{[this](gui::Ui& ui) {
                        paint_lyrics(ui.ctx(), ui.painter(), {ui.max_rect(), 80}, scene);
                      },
                      {900, 500}};

  // The time must have a cue, or value() throws; a time more than four beats before the first line
  // has none.
  void show(double time) {
    scene.lines = lines;
    scene.time = time;
    scene.cue = cue_at(lines, time).value();
    screen.settle();
  }

  // What the pixels of exactly this colour span.
  gui::Rect extent_of(gui::Color color) {
    // Each match adds a square of one pixel, so the right and bottom edges lie just past the last
    // match. Blended edge pixels do not count, and a colour that is not there leaves a rectangle
    // without area.
    const auto picture = screen.render();
    auto extent = gui::Rect::nothing();
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.at(x, y) == color) extent = extent.unite(gui::Rect::sized({x + 0.0f, y + 0.0f}, {1, 1}));
      }
    }
    return extent;
  }
};

TEST(LyricClock, RunsOnBetweenReportsAndGoesBackOnlyForASeek) {
  LyricClock clock;
  EXPECT_DOUBLE_EQ(clock.read(0, 10, 1.5, true), 10);
  EXPECT_DOUBLE_EQ(clock.read(0.02, 10, 1.5, true), 10.03);
  // The new report lies behind the 10.03 already given, so the clock holds still rather than step
  // back.
  EXPECT_DOUBLE_EQ(clock.read(0.03, 10.02, 1.5, true), 10.03);
  // The report has not moved for almost five seconds, and the clock runs only 0.12 past it: 10.02
  // + 0.12 = 10.14.
  EXPECT_DOUBLE_EQ(clock.read(5, 10.02, 1, true), 10.14) << "a stalled engine stalls the lyrics";
  EXPECT_DOUBLE_EQ(clock.read(5, 7, 1, true), 7);
  EXPECT_DOUBLE_EQ(clock.read(6, 7, 1, false), 7);
}

TEST(Cue, MovesOnAheadOfTheSingerAndCountsInAfterALongPause) {
  const std::vector lines{line_of(10, {"a"}), line_of(13, {"b"}), line_of(20, {"c"})};
  EXPECT_FALSE(cue_at(lines, 7.9));
  EXPECT_FALSE(cue_at({}, 10));
  const struct {
    double time;
    std::size_t current;
    double beats_left;
  } cases[] = {{8, 0, 4},    {9.75, 0, 0.5}, {10.9, 0, 0}, {11, 1, 0},
               {14.5, 1, 0}, {14.7, 2, 0},   {18.5, 2, 3}, {99, 2, 0}};
  for (const auto& [time, current, beats_left] : cases) {
    const auto cue = cue_at(lines, time).value();
    EXPECT_EQ(cue.current, current) << time;
    EXPECT_EQ(cue.countdown.value_or(Countdown{}).beats_left, beats_left) << time;
  }
}

TEST(Wipe, CrossesEachWordAndWaitsOutGaps) {
  // Word b takes no time, so at 3 the tip leaps over its whole width from 0.25 to 0.5; at 2.5, in
  // the gap, it waits at the end of a.
  const song::StageLine line{.words = {{"a", 1, 2}, {"b", 3, 3}, {"c", 3, 5}}};
  const float stops[] = {0, 0.25f, 0.5f, 1};
  for (const auto& [time, tip] :
       {std::pair{0.0, 0.0f}, {1.5, 0.125f}, {2.5, 0.25f}, {3, 0.5f}, {4, 0.75f}, {6, 1}})
    EXPECT_FLOAT_EQ(wipe_at(line, stops, time).tip, tip) << time;
  EXPECT_EQ(wipe_at({}, std::vector<float>{0, 1}, 9).tip, 0);
}

TEST(Wipe, GlidesForwardButJumpsWithASeek) {
  // Even a step of nine seconds covers less than half of the way; a step back, or a large one
  // forward, is taken at once.
  EXPECT_NEAR(glide(0.2f, 0.4f, 9), 0.293f, 0.001f);
  EXPECT_EQ(glide(0.4f, 0.2f, 0.01f), 0.2f);
  EXPECT_EQ(glide(0.2f, 0.8f, 0.01f), 0.8f);
}

TEST(Wipe, AMarkThatIsTimedApartTakesNoWidthFromItsLetter) {
  gui::Fonts fonts;
  const LyricText text{fonts.layout("ที่นา", lyrics_font(64)), 64};
  // Four words give five stops, and the two marks begin and end where their letter ends.
  const auto stops = word_stops(line_of(0, {"ท", "ี", "่", "นา"}), text, fonts);
  const auto after_letter =
      testing::FloatNear(fonts.measure("ท", lyrics_font(64)).x / text.layout.width(), 0.01f);
  EXPECT_THAT(stops, ElementsAre(0, after_letter, after_letter, after_letter, 1));
}

TEST(Layouts, LinesKeepTheirRowsAndAWidePairShrinksToFit) {
  const std::vector lines(7, line_of(0, {"น้ำที่ฝั่งนี้ ปี่ผู้ใหญ่ยังเป่า"}));
  const LyricArea area{{{0, 0}, {900, 600}}, 60};
  const auto classic = layout_classic(lines, area, 3);
  EXPECT_GT(classic[0].center.y, classic[1].center.y);
  EXPECT_EQ(classic[1].center, layout_classic(lines, area, 4)[0].center);
  EXPECT_EQ(layout_classic(lines, area, 6).size(), 1u);

  gui::Fonts fonts;
  const auto wide = layout_wide(lines, area, 5, fonts);
  ASSERT_EQ(wide.size(), 3u);
  // Measured at the size that the layout chose, as the pair has shrunk from the 60 asked for; the
  // outer edges then lie 32 inside the area's 900.
  const float width = fonts.measure(shown_text(lines[0]), lyrics_font(wide[0].size)).x;
  EXPECT_NEAR(wide[0].center.x - width / 2, 32, 2);
  EXPECT_NEAR(wide[1].center.x + width / 2, 868, 2);
  EXPECT_EQ(wide[2].center.x, 450);
  EXPECT_GT(wide[2].center.y, wide[0].center.y);

  EXPECT_EQ(layout_scroll(lines, area, 1.3f).front().line, 1u);
  EXPECT_EQ(layout_scroll(lines, area, 1.5f).front().line, 2u);
  EXPECT_EQ(layout_scroll(lines, area, 2).back().line, 5u);
}

TEST(Lyrics, TheWipeTakesEveryMarkAndBorderWithIt) {
  constexpr auto blue = gui::Color::rgb(0, 0, 200);
  constexpr auto red = gui::Color::rgb(200, 0, 0);
  Stage stage{.lines = {line_of(0, {"  ไปที่", "ฝั่งโน้น", "ນີ້ปุ๊"})}};
  auto& colors = stage.scene.colors;
  colors.borders = {.normal = {.outer_color = {0, 0, 200}, .outer_width = 4},
                    .sung = {.outer_color = {200, 0, 0}, .outer_width = 4}};
  stage.show(-0.1);
  const auto letters = stage.extent_of(colors.unsung);
  const auto border = stage.extent_of(blue);
  EXPECT_NEAR(letters.center().x, 450, 10);
  EXPECT_TRUE(border.contains(letters.expand(10)));

  stage.show(1.5);
  // The two borders meet at a single x, with neither a gap nor an overlap, while the second word
  // is half sung.
  EXPECT_EQ(stage.extent_of(red).right(), stage.extent_of(blue).left());
  EXPECT_TRUE(stage.extent_of(colors.wipe).has_area());

  stage.show(3);
  // At the end of the line the sung colours must fill exactly the extents that the unsung ones
  // had.
  EXPECT_EQ(stage.extent_of(colors.sung), letters);
  EXPECT_EQ(stage.extent_of(red), border);
  EXPECT_FALSE(stage.extent_of(colors.unsung).has_area());
}

TEST(Lyrics, ChordsStandOverTheirWordsInTheShiftedKeyAndNeverOverlap) {
  Stage stage{.lines = {line_of(1, {"first ", "second"})}};
  // The line lasts from 1 to 3. Root 0 moved by -1 wraps round to B, and 7 becomes F#. Root 5
  // begins during the word that has the B and is left out; the first and last spans lie outside
  // the line.
  const song::ChordSpan chords[] = {
      {0, 0.5, {}, 9}, {0.5, 1.5, {}, 0}, {1.5, 2.2, {}, 5}, {2.2, 3, {}, 7}, {3, 4, {}, 2}};
  stage.scene.chords = {chords, -1};
  stage.show(0.9);
  auto texts = stage.screen.texts();
  std::erase(texts, "first second");
  EXPECT_EQ(std::set(texts.begin(), texts.end()), (std::set<std::string>{"B", "F#"}));
  EXPECT_GT(stage.screen.rect_of("F#").left(), stage.screen.rect_of("B").left() + 100);
}

// The scrolling column's lines come up from below the stage's edge, and a line's chords never show there
// without it.
TEST(Lyrics, ChordsComeUpOnlyWithTheirLine) {
  const std::vector<song::StageLine> lines = {line_of(1, {"aaa"}), line_of(2, {"bbb"}), line_of(3, {"ccc"}),
                                              line_of(4, {"ddd"})};
  const song::ChordSpan chords[] = {{1, 2, {}, 0}, {2, 3, {}, 2}, {3, 4, {}, 4}, {4, 5, {}, 7}};
  float stage_height = 0;
  LyricScene scene{.lines = lines,
                   .cue = cue_at(lines, 0).value(),
                   .mode = config::LyricMode::scroll,
                   .chords = SongChords{chords, 0}};
  gui::Harness screen(
      [&](gui::Ui& ui) {
        const gui::Rect stage = ui.max_rect().with_height(stage_height);
        paint_lyrics(ui.ctx(), ui.painter().clipped(stage), {stage, 80}, scene);
      },
      {900, 1200});
  int seen = 0;
  // The stage grows in small steps so that the sweep catches the last line coming in. G is the
  // chord of "ddd" alone.
  for (stage_height = 900; stage_height <= 1100; stage_height += 4) {
    screen.settle();
    seen += screen.shows("G");
    EXPECT_EQ(screen.shows("G"), screen.shows("ddd")) << "a stage " << stage_height << " high";
  }
  // Without this the test would pass if neither the line nor its chord ever came up.
  EXPECT_GT(seen, 0);
}

TEST(Lyrics, AnyTextAndAnyOutlineIsDrawn) {
  // An endless line, an empty word, a stray byte, a line without words or length, a mark without a
  // letter, and a character whose bytes are split between two words.
  Stage stage{.lines = {line_of(0, std::vector<std::string>(3000, "ปี่")), line_of(3000, {"", "\xff\n", " "}),
                        line_of(3003, {}), line_of(3004, {"่", "漢", "\xe0", "\xb8\x81"})}};
  stage.scene.colors.outline_width = 1e30f;
  for (const auto mode : {config::LyricMode::scroll, config::LyricMode::classic, config::LyricMode::wide}) {
    stage.scene.mode = mode;
    // The last time lies in the long first line, so its word must be on the screen again
    // afterwards.
    for (const double time : {3001.5, 3003.0, 3006.5, 1500.0}) stage.show(time);
    EXPECT_TRUE(stage.screen.shows("ปี่"));
  }
}

TEST(Lyrics, ALineTooWideShrinksByTheSizeAskedForNotItsRoundedOne) {
  std::optional<LyricText> fitted;
  float full_width = 0;
  gui::Harness screen(
      [&](gui::Ui& ui) {
        const auto& painter = ui.painter();
        full_width = painter.layout("ที่นี่มีน้ำใจ", lyrics_font(51)).width();
        // 43.1 points wide at the size asked for, but 42.6 at the rounded one.
        fitted = LyricText::fitted(painter, "ที่นี่มีน้ำใจ", 51.4f, full_width * 43.1f / 51.4f);
      },
      {300, 100});
  screen.step();
  ASSERT_TRUE(fitted);
  EXPECT_EQ(fitted->size, 43);
}

TEST(KickDetector, FlashesForAHitButNotForASteadyLevel) {
  KickDetector kick;
  EXPECT_LT(kick.flash(0, 0.03f), 0.001f);
  EXPECT_EQ(kick.flash(1, 0.5f), 1);
  // A rise of only 0.05 is no new hit, so the flash goes on fading: 0.13 seconds after the hit it
  // is down to 1/e, 0.368.
  EXPECT_NEAR(kick.flash(1.13, 0.55f), 0.368f, 0.001f);
  EXPECT_EQ(kick.flash(2, 0.8f), 1);
}

}  // namespace
}  // namespace zov::player::ui
