#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ranges>

#include "app/product.h"
#include "app/screen_actions.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "library/library.h"
#include "mix/mixer_window.h"
#include "score/score.h"
#include "search/overlay.h"
#include "sound/sound_windows.h"
#include "synth/mixer.h"
#include "ui/root/window_ids.h"
#include "ui/stage/beat.h"
#include "ui/stage/lyric_palette.h"
#include "ui/stage/lyrics/cue.h"
#include "ui/stage/singing_screen.h"
#include "ui/stage/song_cards.h"
#include "ui/stage/stage_clock.h"
#include "ui/style/style.h"
#include "zov_fixtures/songs.h"
#include "zov_gui/draw_list.h"
#include "zov_gui/harness.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

std::string shown(gui::Rect rect) {
  return fmt::format("{:.0f} to {:.0f} x {:.0f} to {:.0f}", rect.left(), rect.right(), rect.top(),
                     rect.bottom());
}

TEST(Stage, ShowsTheCardThenTheLinesThenWhatComesNext) {
  SingingScreen player;
  player->settings.lyrics.offset_ms = 1000;
  player->settings.show.song_gap_secs = 5;
  set_key(player->synth, 3);
  EXPECT_TRUE(player.shows("เนื้อร้องบรรทัดแรก"));
  EXPECT_TRUE(player.shows("คีย์ Eb"));
  EXPECT_FALSE(player.shows("Hello world"));

  player.play_to(1.1);
  EXPECT_TRUE(player.shows("Hello world"));
  player->shell.seek_preview = 0.5;
  player.frame();
  EXPECT_FALSE(player.screen().shows("Hello world"));
  player->shell.seek_preview.reset();

  queue_song(player, player.write_song({.id = "B2", .title = "ลมหนาว"}));
  player.advance_until([&] { return player->playing.song_done; });
  EXPECT_TRUE(player.shows("จบเพลง"));
  EXPECT_TRUE(player.shows("ถัดไป: ลมหนาว"));
}

// The card's title wears the outline colour itself; the first line's outline is taken towards the shade, as
// a line's is.
TEST(Stage, TheCardsTitleIsOutlinedInTheOutlineColourAndItsFirstLineInAFadedOne) {
  SingingScreen player;
  ui::LyricPalette colors{.outline = gui::Color::rgb(0, 220, 0), .outline_width = 2};
  gui::Harness card(
      [&](gui::Ui& ui) { ui::intro_card(ui.painter(), ui.max_rect(), 80, player.app(), colors); },
      {900, 600});
  card.settle();
  const auto picture = card.render();
  const auto extent_of = [&](gui::Color color) {
    auto extent = gui::Rect::nothing();
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.at(x, y) == color) extent = extent.unite(gui::Rect::sized({x + 0.0f, y + 0.0f}, {1, 1}));
      }
    }
    return extent;
  };
  const gui::Rect title = extent_of(colors.outline);
  const gui::Rect first_line = extent_of(ui::mix_color(gui::Color::rgb(30, 31, 34), colors.outline, 0.85f));
  ASSERT_TRUE(title.has_area());
  ASSERT_TRUE(first_line.has_area());
  EXPECT_LT(title.bottom(), 300);
  EXPECT_GT(first_line.top(), 300);
}

TEST(Stage, AFinishedSongIsSungAgainWithF5) {
  SingingScreen player;
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(player.advance_until([&] { return player->playing.song_done; }, 15));
    EXPECT_TRUE(player.shows("F5 เพื่อร้องซ้ำ"));
    player.screen().press(gui::Key::f5);
    player.advance(1);
    EXPECT_TRUE(player.shows("Hello world"));
  }
}

TEST(Stage, TheScoreCountsUpInPlaceOfTheSong) {
  SingingScreen player;
  player->score.banner = {.shown_at = player->now, .score = 87, .stars = 4};
  player.screen().step(0.4);
  EXPECT_TRUE(player.screen().shows("22"));
  EXPECT_FALSE(player.screen().shows("Hello world"));
  player.screen().step(1.3);
  EXPECT_TRUE(player.screen().shows("87"));
  EXPECT_TRUE(player.screen().shows("เยี่ยมมาก!"));
}

TEST(Stage, TheHostCanGiveALineToAnotherSinger) {
  SingingScreen player;
  const auto& current = *player->playing.current;
  player->settings.lyrics.parts[current.song.uid] = {4};
  player.frame();
  EXPECT_EQ(current.timeline.lines[0].part, song::SingerPart::together);
  EXPECT_EQ(current.timeline.lines[1].part, song::SingerPart::singer1);
}

TEST(Stage, TheChordChartFollowsTheKeyAndTheSong) {
  SingingScreen player;
  player->settings.chords.hidden = false;
  player->settings.chords.over_lyrics = false;
  player->settings.chords.show = true;
  player->playing.current->chords = {{0, 9, song::ChordKind::minor7, 0}};
  set_key(player->synth, -1);
  for (const auto style :
       {config::ChordStyle::guitar, config::ChordStyle::piano, config::ChordStyle::strip}) {
    player->settings.chords.style = style;
    EXPECT_TRUE(player.shows("Bm7"));
  }
  start_song(player, player.write_song("B2"));
  EXPECT_FALSE(player.shows("m7"));
}

TEST(Stage, AGripUpTheNeckTellsItsFretBesideTheBoard) {
  SingingScreen player;
  player->settings.chords.hidden = false;
  player->settings.chords.over_lyrics = false;
  player->settings.chords.show = true;
  player->settings.chords.style = config::ChordStyle::guitar;
  // C minor is gripped at the third fret: x-3-5-5-4-3.
  player->playing.current->chords = {{0, 9, song::ChordKind::minor, 0}, {9, 12, song::ChordKind::major, 7}};
  ASSERT_TRUE(player.shows("3fr"));
  auto& screen = player.screen();
  const gui::Rect caption = screen.rect_of(tr("คอร์ด"));
  const float unit = (screen.rect_of(tr("ต่อไป")).top() - caption.top()) / 92;
  // The board's strings run from 126 to 201 units into the box, whose texts start at 14.
  EXPECT_NEAR(screen.rect_of("3fr").left() - caption.left(), (201 + 6 - 14) * unit, 0.5f);
}

// Long lines, chords over them and in the chart, the mixer docked or floating: in every layout and at the
// largest lyric size, no line is written across the chart, nor across another line as it makes way, and the
// phrases of one wide row keep one size.
TEST(Stage, TheLyricsStayClearOfTheChordChartTheTitleAndTheKeyBox) {
  int charts = 0;
  for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
    TestScreen player({.settings = [](config::Settings& settings) { settings.ui.tour_done = true; }}, size);
    start_song(player, player.write_song("A1"));
    player.advance_until([&] { return song_position(player->synth) >= 2.5; });
    player->settings.chords.hidden = false;
    player->settings.chords.show = true;
    player->settings.chords.over_lyrics = true;
    player->settings.chords.box_pct = 30;
    auto& current = *player->playing.current;
    current.chords = {{0, 4, song::ChordKind::minor7, 0}, {4, 9, song::ChordKind::major, 7}};
    for (auto& line : current.timeline.lines) line.words.back().text += " เธอคือดวงใจที่รอคอยมานานแสนนาน";
    for (const auto style :
         {config::ChordStyle::guitar, config::ChordStyle::piano, config::ChordStyle::strip}) {
      for (const auto mode :
           {config::LyricMode::classic, config::LyricMode::wide, config::LyricMode::scroll}) {
        for (const float scale : {1.0f, 1.6f}) {
          for (const int mixer : {0, 1, 2}) {
            player->settings.chords.style = style;
            player->settings.lyrics.mode = mode;
            player->settings.lyrics.scale = scale;
            player->settings.mixer.docked = mixer == 1;
            if (mixer == 0)
              close_mixer(player);
            else
              open_mixer(player);
            player.screen().settle();
            player.screen().settle();
            const auto chart = player.screen().marked("chord-chart");
            const auto lines = player.screen().marked("lyric-line");
            const auto where = fmt::format("{}x{} style {} mode {} scale {} mixer {}", size.x, size.y,
                                           int(style), int(mode), scale, mixer);
            EXPECT_FALSE(lines.empty()) << where;
            // nor across the song's title or the key and volume box
            const gui::Rect title = player.screen().rect_of("Test Artist");
            // (the box stands aside while the mixer is open)
            const bool box_shown = player.screen().shows("VOL");
            EXPECT_EQ(box_shown, mixer == 0) << where;
            const auto box =
                box_shown ? player.screen().ctx().area_rect(gui::Id("livebox")) : std::optional<gui::Rect>{};
            for (const gui::Rect& line : lines) {
              EXPECT_FALSE(line.intersects(title)) << where << ", the title";
              EXPECT_FALSE(box && line.intersects(*box)) << where << ", the key and volume box";
            }
            if (chart.empty()) continue;  // a stage too small for it
            ++charts;
            for (const gui::Rect& line : lines) EXPECT_FALSE(line.intersects(chart[0])) << where;
            // and a line that makes way for the chart is not written across another; the two phrases of a
            // sung line, side by side, make way together at one size
            for (std::size_t a = 0; a < lines.size(); ++a) {
              for (std::size_t b = a + 1; b < lines.size(); ++b) {
                EXPECT_FALSE(lines[a].intersects(lines[b])) << where << ", lines " << a << " and " << b;
                const bool one_row = lines[a].top() < lines[b].bottom() && lines[b].top() < lines[a].bottom();
                if (mode == config::LyricMode::wide && one_row) {
                  EXPECT_NEAR(lines[a].height(), lines[b].height(), 1)
                      << where << ", lines " << a << " and " << b;
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(charts, 90);
}

// On the smallest window with the docked mixer and the chords over the lines, frame by frame through the song
// in every layout: no line that shows, with its chords, meets the song's title, nor show mode's banner. Not
// the sung phrase that stands beside the one being sung in the wide layout, taller than it for the Thai marks
// over its letters, nor a sung line that glides up out of the scroll layout's column.
TEST(Stage, NoLineMeetsTheTitleThroughTheSong) {
  for (const auto mode : {config::LyricMode::classic, config::LyricMode::wide, config::LyricMode::scroll}) {
    for (const float scale : {1.0f, 1.6f}) {
      for (const bool show_mode : {false, true}) {
        TestScreen player({.settings =
                               [&](config::Settings& settings) {
                                 settings.ui.tour_done = true;
                                 settings.lyrics.mode = mode;
                                 settings.lyrics.scale = scale;
                                 settings.mixer.docked = true;
                                 settings.chords = {.show = true, .over_lyrics = true, .hidden = false};
                               }},
                          {900, 560});
        start_song(player, player.write_song("A1"));
        open_mixer(player);
        if (show_mode) {
          set_show_lock(player, true);
          player.screen().settle();  // the banner stands where the stage reads it, a frame before
        }
        auto& current = *player->playing.current;
        current.chords = {{0, 4, song::ChordKind::minor7, 0}, {4, 9, song::ChordKind::major, 7}};
        // Long enough to reach under the title, the Thai one first
        current.timeline.lines.at(0).words.back().text += " เธอคือดวงใจที่รอคอยมานานแสนนาน";
        current.timeline.lines.at(1).words.back().text += " and the night goes on and on";
        const double second_line = current.timeline.lines.at(1).start;
        const auto where = [&] {
          return fmt::format("mode {} scale {} show mode {}", int(mode), scale, show_mode);
        };
        bool second_shown = false;
        while (!player->playing.song_done) {
          player.frame();
          auto& screen = player.screen();
          const auto lines = screen.marked("lyric-line");
          if (lines.empty()) continue;
          // as far down as its shadow
          const gui::Rect title = screen.rect_of("Test Artist");
          const double time = song_position(player->synth);
          second_shown = second_shown || time > second_line;
          const auto banner = screen.ctx().area_rect(gui::Id(ui::perform_banner_id));
          for (const gui::Rect& line : lines) {
            ASSERT_FALSE(line.intersects(title)) << where() << " at " << time << " s";
            ASSERT_FALSE(show_mode && line.intersects(banner.value()))
                << where() << ", the banner, at " << time << " s";
          }
        }
        EXPECT_TRUE(second_shown) << where();
      }
    }
  }
}

// The smallest window with the docked mixer, which leaves the stage a strip above it, at the lyric sizes a
// host picks, in each language: the intro card and the end card show whole on that strip, clear of the song's
// title in its corner, however long the song's own title is, and centred on the stage as a card is.
TEST(Stage, TheCardsStandClearOfTheTitleAndAboveTheDockedMixer) {
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    for (const float scale : {1.0f, 1.3f, 1.6f}) {
      TestScreen player({.settings =
                             [&](config::Settings& settings) {
                               settings.ui.tour_done = true;
                               settings.ui.language = language;
                               settings.lyrics.scale = scale;
                               settings.mixer.docked = true;
                             }},
                        {900, 560});
      const std::string title = "เพลงรักที่ยาวมากจนเกือบเต็มความกว้างของจอ";
      start_song(player, player.write_song({.id = "A1", .title = title}));
      open_mixer(player);
      auto& screen = player.screen();
      const auto clear = [&](std::string_view card) {
        const auto where = fmt::format("{} card, language {} scale {}", card, int(language), scale);
        const auto texts = screen.marked("card-text");
        ASSERT_GE(texts.size(), 3) << where;
        const gui::Rect stage = screen.marked("stage").at(0);
        const gui::Rect corner = screen.rect_of(title + "  —  Test Artist");
        for (const gui::Rect& text : texts) {
          EXPECT_FALSE(text.intersects(corner))
              << where << ": " << shown(text) << " meets the title " << shown(corner);
          EXPECT_TRUE(stage.contains(text))
              << where << ": " << shown(text) << " leaves the stage " << shown(stage);
          EXPECT_NEAR(text.center().x, stage.center().x, 1.5)
              << where << ": " << shown(text) << " off centre";
        }
      };
      // the card until the singing is near
      player->settings.lyrics.offset_ms = 5000;
      screen.settle();
      ASSERT_TRUE(screen.shows(tr("เนื้อร้องบรรทัดแรก")));
      clear("intro");
      // nor under show mode's banner, which stands over the stage's top
      set_show_lock(player, true);
      screen.settle();
      const gui::Rect banner = screen.ctx().area_rect(gui::Id(ui::perform_banner_id)).value();
      for (const gui::Rect& text : screen.marked("card-text"))
        EXPECT_FALSE(text.intersects(banner)) << shown(text) << " meets the banner " << shown(banner);
      set_show_lock(player, false);
      player->settings.lyrics.offset_ms = 0;
      ASSERT_TRUE(player.advance_until([&] { return player->playing.song_done; }));
      screen.settle();
      ASSERT_TRUE(screen.shows(tr("จบเพลง")));
      clear("end");
    }
  }
}

// The dim corner label lies under the stage's texts: where a lyric line would stand over it, or a toast,
// whose glass lets what is under it show through, the label is not drawn. Frame by frame through a song of
// long lines on the smallest window with the docked mixer, in every layout; then with a toast on a whole
// screen.
TEST(Stage, TheCornerLabelGivesWayToTheLinesAndTheToasts) {
  const auto label = [](gui::Harness& screen) -> std::optional<gui::Rect> {
    const auto texts = screen.texts();
    if (std::ranges::find(texts, std::string(product_name)) == texts.end()) return std::nullopt;
    return screen.rect_of(product_name);
  };
  int met = 0;
  for (const auto mode : {config::LyricMode::classic, config::LyricMode::wide, config::LyricMode::scroll}) {
    for (const float scale : {1.0f, 1.6f}) {
      TestScreen player({.settings =
                             [&](config::Settings& settings) {
                               settings.ui.tour_done = true;
                               settings.ui.language = config::Lang::english;
                               settings.lyrics.mode = mode;
                               settings.lyrics.scale = scale;
                               settings.mixer.docked = true;
                             }},
                        {900, 560});
      start_song(player, player.write_song("A1"));
      open_mixer(player);
      for (auto& line : player->playing.current->timeline.lines)
        line.words.back().text += " let your heart light up the crowd tonight, all night";
      const auto where = [&] { return fmt::format("mode {} scale {}", int(mode), scale); };
      while (!player->playing.song_done) {
        player.frame();
        auto& screen = player.screen();
        const auto lines = screen.marked("lyric-line");
        const auto shown_label = label(screen);
        if (!shown_label) {
          met += !lines.empty();
          continue;
        }
        for (const gui::Rect& line : lines)
          ASSERT_FALSE(line.intersects(*shown_label))
              << where() << " at " << song_position(player->synth) << " s";
      }
    }
  }
  EXPECT_GT(met, 0) << "no line reached the corner";

  TestScreen player({.settings = [](config::Settings& settings) { settings.ui.tour_done = true; }},
                    {1920, 1080});
  start_song(player, player.write_song("A1"));
  auto& screen = player.screen();
  player.advance(8);  // past the toasts of the start
  screen.settle();
  const auto alone = label(screen);
  ASSERT_TRUE(alone);
  notify(player->toasts, "ใช้ซาวด์ฟอนต์: MuseScore_General.sf3 — เสียงพร้อมแล้ว");
  screen.settle();
  const auto toasts = screen.ctx().area_rect(gui::Id(ui::toast_stack_id));
  ASSERT_TRUE(toasts && toasts->intersects(*alone)) << "the toast stands clear of the label";
  EXPECT_FALSE(label(screen));
  player.advance(8);
  screen.settle();
  EXPECT_TRUE(label(screen));
  // and the LED sign's strip along the stage's foot
  auto& sign = player->settings.stage.led;
  sign.on = true;
  sign.text = "ยินดีต้อนรับ";
  screen.settle();
  EXPECT_FALSE(label(screen));
  sign.bottom = false;
  screen.settle();
  EXPECT_TRUE(label(screen));
}

// At the largest lyric size on the smallest window (and, over the chord strip, at the lyrics' own size on a
// whole screen), with chords over the lines, where the lines make way for the song's title and for the key
// and volume box, for the chord strip along the stage's foot or the chord box in its corner, or with the
// docked mixer in the box's place for a title as long as the stage is wide: a line that stays on the stage
// stands still while another comes and goes, clear of the chart, each line centred on the stage and the two
// rows of the classic and the wide layout whole on it; in the scroll layout a line glides with the column,
// and one that comes up to the title's room or beside the chart shrinks into it as it glides, never by a hop,
// also not as the glide ends. Where the largest chord box leaves the column no room on the stage's middle,
// the column stands beside it, its lines centred on one line there; and the line being sung always shows.
// Frame by frame through a song of lines long and short.
TEST(Stage, ALineThatStaysStandsStillWhileAnotherChanges) {
  const fixtures::SongSketch by_the_box{
      .id = "A1",
      .title = "Tonight",
      .lines = {"Let your heart light up the crowd tonight", "Hello", "And the night goes on and on and on",
                "Sing it with me now", "Goodbye"}};
  const fixtures::SongSketch over_the_mixer{.id = "A2",
                                            .title = "เพลงรักที่ยาวมากจนเกือบเต็มความกว้างของจอ",
                                            .lines = {"สวัสดีครับ เธอคือดวงใจ", "Hello world and the night",
                                                      "Let your heart light up the crowd", "ดวงดาวบนฟ้า"}};
  struct Room {
    bool docked = false;
    std::optional<config::ChordStyle> chart;
    bool largest_chart = false;
    bool whole_screen = false;  // at the lyrics' own size
  };
  constexpr Room rooms[] = {{},
                            {.chart = config::ChordStyle::strip},
                            {.chart = config::ChordStyle::guitar},
                            {.chart = config::ChordStyle::guitar, .largest_chart = true},
                            {.chart = config::ChordStyle::strip, .whole_screen = true},
                            {.docked = true}};
  for (const auto mode : {config::LyricMode::classic, config::LyricMode::wide, config::LyricMode::scroll}) {
    for (const auto [docked, chart, largest_chart, whole_screen] : rooms) {
      if (whole_screen && mode != config::LyricMode::scroll) continue;
      const fixtures::SongSketch& song = docked ? over_the_mixer : by_the_box;
      TestScreen player({.settings =
                             [&](config::Settings& settings) {
                               settings.ui.tour_done = true;
                               settings.ui.language = config::Lang::english;
                               settings.lyrics.mode = mode;
                               settings.lyrics.scale = whole_screen ? 1.0f : 1.6f;
                               settings.mixer.docked = true;
                               settings.chords = {.show = chart.has_value(),
                                                  .over_lyrics = true,
                                                  .hidden = false,
                                                  .style = chart.value_or(config::ChordStyle::strip),
                                                  .box_pct = largest_chart ? 60.0f : 12.0f};
                             }},
                        whole_screen ? gui::Vec2{1920, 1080} : gui::Vec2{900, 560});
      start_song(player, player.write_song(song));
      if (docked) open_mixer(player);
      player->playing.current->chords = {{0, 4, song::ChordKind::minor7, 0},
                                         {4, 9, song::ChordKind::major, 7}};
      auto& screen = player.screen();
      const auto where = [&](std::size_t line) {
        return fmt::format("mode {} docked {} chart {} largest {} whole screen {}, line {} at {:.2f} s",
                           int(mode), docked, chart ? int(*chart) : -1, largest_chart, whole_screen, line,
                           song_position(player->synth));
      };
      std::map<std::size_t, gui::Rect> before;
      bool box_before = false;
      int followed = 0;
      int charted = 0;
      std::optional<float> beside_chart;  // the middle of the column that stands beside the largest chart
      while (!player->playing.song_done) {
        player.frame();
        const gui::Rect stage = screen.marked("stage").at(0);
        // The lines make way for the box in the frame in which it comes, as the song starts.
        const bool box = screen.shows("VOL");
        if (std::exchange(box_before, box) != box) before.clear();
        const auto shown_chart = screen.marked("chord-chart");
        charted += !shown_chart.empty();
        std::map<std::size_t, gui::Rect> now;
        for (std::size_t line = 0; line < song.lines.size(); ++line) {
          const auto marked = screen.marked(fmt::format("lyric-line {}", line));
          if (!marked.empty()) now[line] = marked.front();
        }
        // The line being sung always shows, however little room the chart leaves it.
        const double time = song_position(player->synth);
        const auto& sung = player->playing.current->timeline.lines;
        for (std::size_t line = 0; line < sung.size(); ++line) {
          if (sung[line].start <= time && time < sung[line].end) {
            ASSERT_TRUE(now.contains(line)) << where(line) << ": being sung, and not shown";
          }
        }
        for (const auto& [line, place] : now) {
          if (largest_chart) {
            // beside it, at a size that can be read from the room, rather than shrunk into the room below it
            ASSERT_GE(place.height(), 20) << where(line) << ": " << shown(place);
            for (const gui::Rect& drawn : shown_chart)
              ASSERT_GT(place.left(), drawn.right()) << where(line) << ": " << shown(place);
            // (the phrases of a wide row stand side by side)
            if (mode != config::LyricMode::wide) {
              if (!beside_chart) beside_chart = place.center().x;
              ASSERT_NEAR(place.center().x, *beside_chart, 1) << where(line) << ": " << shown(place);
            }
          } else if (mode != config::LyricMode::wide) {
            // (a phrase of the wide layout stands beside the other of its row, which is centred)
            ASSERT_NEAR(place.center().x, stage.center().x, 1) << where(line) << ": " << shown(place);
          }
          for (const gui::Rect& drawn : shown_chart)
            ASSERT_FALSE(place.intersects(drawn))
                << where(line) << ": " << shown(place) << " meets the chart";
          // and the two rows show whole, over the docked mixer too
          if (mode != config::LyricMode::scroll) {
            ASSERT_TRUE(stage.expand(1).contains(place)) << where(line) << ": " << shown(place);
          }
          const auto was = before.find(line);
          if (was == before.end()) continue;
          ++followed;
          if (mode != config::LyricMode::scroll) {
            ASSERT_NEAR(place.left(), was->second.left(), 0.5)
                << where(line) << ": " << shown(was->second) << " to " << shown(place);
            ASSERT_NEAR(place.top(), was->second.top(), 0.5)
                << where(line) << ": " << shown(was->second) << " to " << shown(place);
            ASSERT_NEAR(place.height(), was->second.height(), 0.5)
                << where(line) << ": " << shown(was->second) << " to " << shown(place);
          } else {
            // By one frame of the column's glide at most, which takes 0.35 s over a line's pitch: a line
            // that comes up to the title's room shrinks into it as it glides, and never by a hop.
            constexpr float glide_step = 12;
            ASSERT_LT(std::abs(place.top() - was->second.top()), glide_step)
                << where(line) << ": " << shown(was->second) << " to " << shown(place);
            ASSERT_LT(std::abs(place.bottom() - was->second.bottom()), glide_step)
                << where(line) << ": " << shown(was->second) << " to " << shown(place);
          }
        }
        before = std::move(now);
      }
      EXPECT_GT(followed, 500) << where(0);
      EXPECT_EQ(charted > 0, chart.has_value()) << where(0);
      if (largest_chart && mode != config::LyricMode::wide) {
        ASSERT_TRUE(beside_chart) << where(0);
        EXPECT_GT(*beside_chart, screen.marked("stage").at(0).center().x) << where(0);
      }
    }
  }
}

// Show mode's banner stands at the top centre over everything: a long title ends in "…" short of it, on the
// smallest window and on a whole screen, and has its whole room back once show mode ends.
TEST(Stage, TheTitleEndsShortOfShowModesBanner) {
  constexpr std::string_view banner_text = "โหมดแสดง — ปุ่มอันตรายถูกล็อก";
  for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
    TestScreen player({.settings = [](config::Settings& settings) { settings.ui.tour_done = true; }}, size);
    const std::string title = "เพลงรักที่ยาวมากจนเกือบเต็มความกว้างของจอ ร้องกันทั้งคืน";
    start_song(player, player.write_song({.id = "A1", .title = title, .artist = "วงดนตรีประจำร้าน"}));
    auto& screen = player.screen();
    screen.settle();
    const float whole = screen.rect_of(title).width();
    set_show_lock(player, true);
    screen.settle();
    const gui::Rect banner = screen.rect_of(banner_text);
    const gui::Rect shown = screen.rect_of(title);
    EXPECT_LT(shown.right(), banner.left()) << size.x;
    EXPECT_GT(shown.width(), 100) << size.x;
    set_show_lock(player, false);
    screen.settle();
    EXPECT_EQ(screen.rect_of(title).width(), whole) << size.x;
  }
}

// Paused on the bar's first beat: that dot is a ring in the wipe colour, the other three only their grey
// disc.
TEST(Stage, ThePausedBeatDotsShowTheBeatAsARingOverGreyDots) {
  SingingScreen player;
  player.pause();
  const ui::LyricPalette colors{.sung = gui::Color::rgb(0, 200, 0), .wipe = gui::Color::rgb(0, 0, 200)};
  gui::Harness dots(
      [&](gui::Ui& ui) {
        ui.painter().fill(ui.max_rect(), gui::black);
        ui::beat_dots(ui.painter(), {100, 30}, player.app(), colors);
      },
      {120, 60});
  dots.settle();
  const auto picture = dots.render();
  // The dots' centres lie 15 points apart, the last 4.5 points left of the given right edge; on black a dot
  // shows its own grey at 89 of 255.
  const gui::Color faint = gui::Color::rgb(169, 172, 181).with_alpha(89);
  const gui::Color grey = gui::Color::premultiplied(faint.r, faint.g, faint.b, 255);
  for (const int x : {65, 80, 95}) EXPECT_EQ(picture.at(x, 29), grey) << x;
  EXPECT_EQ(picture.at(50, 29), grey);
  EXPECT_GT(picture.at(50, 25).b, picture.at(65, 25).b + 50);
}

// The seconds in the clock's ring are a shade dimmer than the time beside them.
TEST(Stage, TheClocksRingShowsItsSecondsInTheirOwnGrey) {
  constexpr std::int64_t seven_seconds_past = 1'800'000'007;
  gui::Harness clock([&](gui::Ui& ui) { ui::stage_clock(ui, {300, 8}, seven_seconds_past); }, {320, 80});
  clock.settle();
  const gui::Color seconds = gui::Color::rgba(235, 237, 241, 230);
  bool found = false;
  for (const gui::DrawList* layer : clock.output().main.layers) {
    for (const auto& text : layer->texts()) found = found || (text.text == "07" && text.color == seconds);
  }
  EXPECT_TRUE(found);
}

TEST(Stage, AsksForNoFramesWhilePausedUnlessTheClockShows) {
  SingingScreen player;
  player->settings.stage.background = {};  // a still one
  player.play_to(3);
  player.pause();
  // The song's play count is still being written on a worker, and a write in flight rightly asks for frames.
  player.wait_for([&] { return !player->library.is_busy(); });
  player.advance(8);
  EXPECT_GT(player.screen().output().repaint_after.value_or(9), 0.4);

  player->settings.stage.show_clock = true;
  player.host.unix_time = [] { return 1'798'372'800; };  // midday UTC on Sunday 27 December 2026
  EXPECT_TRUE(player.shows("อา.  ·  27/12"));
  EXPECT_LE(player.screen().output().repaint_after.value_or(9), 0.05);
}

TEST(LiveBox, StepsKeyAndTempoAndSetsTheVolume) {
  SingingScreen player;
  player.pause();
  auto& screen = player.screen();
  const auto beside = [&](const char* label, float x) {
    return screen.rect_of(label).left_center() + gui::Vec2{x, 0};
  };
  screen.click(beside("KEY", 66));
  screen.click(beside("BPM", 144));
  screen.click(beside("VOL", 73));
  EXPECT_TRUE(screen.shows("KEY -1"));
  EXPECT_TRUE(screen.shows("BPM 101%"));
  EXPECT_NEAR(player->synth.mixer.volume, 0.5f, 0.02f);

  player->settings.ui.advanced = false;
  EXPECT_FALSE(player.shows("KEY"));
  open_overlay(player, OverlayPage::queue);
  EXPECT_FALSE(player.shows("VOL"));
}

// The box stands aside for each window that works on the sound, not only for those that cover it.
TEST(LiveBox, StandsAsideForTheSoundWindows) {
  SingingScreen player;
  player.pause();
  ASSERT_TRUE(player.shows("VOL"));
  const std::pair<const char*, std::function<void(App&)>> windows[] = {
      {"mixer", [](App& app) { app.mixer_window.open = true; }},
      {"sound panel", [](App& app) { app.sound_windows.panel = SoundPanelState{}; }},
      {"master EQ", [](App& app) { app.mixer_window.master_eq_window = true; }},
      {"output split", [](App& app) { app.sound_windows.split = true; }},
      {"effect chain", [](App& app) { app.mixer_window.fx_editor = true; }},
  };
  for (const auto& [name, open] : windows) {
    App& app = *player.operator->();
    open(app);
    EXPECT_FALSE(player.shows("VOL")) << name;
    app.mixer_window = {};
    app.sound_windows = {};
  }
}

}  // namespace
}  // namespace zov::player
