// The cost of one full-screen frame of the karaoke screen in mid-line, with chords over the lyrics and the
// bar, beside a frame of the same window with nothing sung; and on the smallest window at the largest lyric
// size, where the lines make way for the chord strip, a frame of the scroll layout beside one of the wide.
// With --lite, the lite player's frames at its own window size: the stage with its bar and each of its pages
// at their fullest, beside the full player's stage.
#include <chrono>
#include <thread>

#include "bench.h"
#include "config/settings.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "lite/widgets.h"
#include "search/search_box.h"
#include "stage_drawing.h"
#include "support/lite_screen.h"
#include "support/test_screen.h"
#include "synth/transport.h"
#include "ui/background/video.h"
#include "zov_fixtures/songs.h"
#include "zov_gui/draw_list.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int runs = 201;
constexpr gui::Vec2 full_hd{1920, 1080};
constexpr double mid_line = 3.2;  // seconds: the test song sings its first line from 2 to 4

void set_up(config::Settings& settings, bool widest_borders) {
  settings.ui.tour_done = true;
  settings.chords.over_lyrics = true;
  settings.chords.show = true;
  settings.chords.hidden = false;
  settings.stage.background = {.source = {.kind = config::BgSource::Kind::plain}};
  if (widest_borders) {
    const config::LyricBorder widest{.inner_width = 4, .outer_width = 4, .shadow_width = 4};
    settings.lyrics.borders = config::LyricBorders{.normal = widest, .sung = widest};
  }
}

constexpr gui::Vec2 smallest_window{900, 560};

// The largest lyric size and the chord strip, in the scroll layout or the default one.
void set_up_crowded(config::Settings& settings, bool scroll) {
  set_up(settings, false);
  settings.lyrics.scale = 1.6f;
  settings.chords.style = config::ChordStyle::strip;
  if (scroll) settings.lyrics.mode = config::LyricMode::scroll;
}

songdb::Song song_with_chords(TestScreen& player) {
  fixtures::SongSketch sketch{
      .id = "B1", .title = "ดอกไม้ริมทาง", .lines = {"ฉันยังคิดถึงเธอทุกค่ำคืนที่ผ่านไป", "น้ำตาที่ไหลรินยังไม่เคยจาง"}};
  song::SongDoc doc = fixtures::song_doc(sketch);
  for (std::uint32_t tick = 0; tick < 40 * 480; tick += 480) {
    doc.chords.marks.push_back({.tick = tick, .name = (tick / 480) % 2 ? "Am7" : "Cmaj7"});
  }
  const auto path = player.folder.write("songs/B1.zov", fixtures::zov_file(doc));
  return {.uid = "B1", .id = "B1", .title = sketch.title, .location = songdb::ZovLocation{path}};
}

void hold_in_mid_line(TestScreen& player) {
  start_song(player, song_with_chords(player));
  player.advance_until([&] { return song_position(player->synth) >= mid_line; });
  player.screen().press(gui::Key::f6);  // held in mid-line, so that every frame draws the same
}

// Built and turned into triangles, as a window's renderer receives it: into the triangles of the frame
// before, as the window keeps them. `redraw` asks for each frame, as a song that moves on does.
double settled_frame_ms(TestScreen& player, gui::Vec2 size, bool redraw = false) {
  auto& screen = player.screen();
  screen.settle();
  gui::DrawData triangles;
  return median_ms(runs, [&] {
    if (redraw) screen.ctx().request_repaint();
    screen.step(0);
    gui::tessellate(screen.output().main.layers, screen.ctx().fonts(), size, 1, triangles);
  });
}

double frame_ms(bool sing, bool widest_borders, gui::Vec2 size = full_hd, bool redraw = false) {
  TestScreen player({.settings = [&](config::Settings& settings) { set_up(settings, widest_borders); }},
                    size);
  if (sing) hold_in_mid_line(player);
  return settled_frame_ms(player, size, redraw);
}

// Each frame laid out afresh, as a song that moves on asks.
double crowded_frame_ms(bool scroll) {
  TestScreen player({.settings = [&](config::Settings& settings) { set_up_crowded(settings, scroll); }},
                    smallest_window);
  hold_in_mid_line(player);
  return settled_frame_ms(player, smallest_window, true);
}

constexpr gui::Vec2 lite_window{1024, 640};

enum class LiteView { stage, search_hits, sound_sets, long_queue };

// Each page at its fullest, over the song held in mid-line: 40 hits and the note of more, the 68 sound sets
// of a well-stocked computer, a queue of 100.
double lite_frame_ms(LiteView view) {
  LiteScreen player({.settings = [&](config::Settings& settings) { set_up(settings, false); }}, lite_window);
  hold_in_mid_line(player);
  gui::Context& ctx = player.screen().ctx();
  switch (view) {
    case LiteView::stage: break;
    case LiteView::search_hits:
      for (int i = 0; i < 45; ++i)
        player.write_song(
            {.id = fmt::format("R{:03}", i), .title = fmt::format("รักเธอ {}", i), .artist = "ศิลปิน"});
      player.scan_songs();
      player->search.query = "รัก";
      rerun_search(player);
      lite::lite_page_open(ctx, lite::LitePage::search);
      break;
    case LiteView::sound_sets:
      for (int i = 0; i < 68; ++i)
        player->settings.lite.fonts.push_back(
            player.folder.write(fmt::format("sounds/set {:02}.sf2", i), "sf"));
      lite::lite_page_open(ctx, lite::LitePage::help);
      break;
    case LiteView::long_queue:
      for (int i = 0; i < 100; ++i) queue_song(player, player.write_song(fmt::format("Q{:03}", i)));
      player.take_toasts();
      lite::lite_page_open(ctx, lite::LitePage::queue);
      break;
  }
  return settled_frame_ms(player, lite_window, true);
}

Result<Figures> measure_lite() {
  const double full = frame_ms(true, false, lite_window, true);
  const double stage = lite_frame_ms(LiteView::stage);
  const double search = lite_frame_ms(LiteView::search_hits);
  const double sets = lite_frame_ms(LiteView::sound_sets);
  const double queue = lite_frame_ms(LiteView::long_queue);
  return Figures{
      {"full_mid_line_frame_ms", full},         {"lite_mid_line_frame_ms", stage},
      {"lite_search_40_hits_frame_ms", search}, {"lite_page_68_sets_frame_ms", sets},
      {"lite_queue_100_frame_ms", queue},       {"lite_mid_line_to_full", stage / full},
      {"lite_search_to_full", search / full},   {"lite_page_to_full", sets / full},
      {"lite_queue_to_full", queue / full},
  };
}

Result<Figures> measure_stage(Arguments arguments) {
  if (std::ranges::find(arguments, "--lite") != arguments.end()) return measure_lite();
  const double empty = frame_ms(false, false);
  const double halo = frame_ms(true, false);
  const double borders = frame_ms(true, true);
  const double scroll_strip = crowded_frame_ms(true);
  const double wide_strip = crowded_frame_ms(false);
  double time = 0;
  const double moving_picture = median_ms(runs, [&] { ui::background::builtin_frame(time += 1.0 / 30); });
  return Figures{
      {"empty_frame_ms", empty},
      {"mid_line_frame_ms", halo},
      {"mid_line_widest_borders_frame_ms", borders},
      {"mid_line_to_empty", halo / empty},
      {"widest_borders_to_empty", borders / empty},
      {"scroll_over_strip_900_frame_ms", scroll_strip},
      {"wide_over_strip_900_frame_ms", wide_strip},
      {"scroll_to_wide_over_strip", scroll_strip / wide_strip},
      {"own_moving_picture_frame_ms", moving_picture},  // 30 of them a second while no video tool is found
  };
}

const Verb verb("stage", "[--lite]", measure_stage);

}  // namespace

void draw_stage_until(const std::atomic<bool>& stop, std::atomic<bool>& drawing) {
  TestScreen player({.settings = [&](config::Settings& settings) { set_up(settings, false); }}, full_hd);
  hold_in_mid_line(player);
  auto& screen = player.screen();
  constexpr auto frame = std::chrono::microseconds(16'667);
  gui::DrawData triangles;
  for (auto next = std::chrono::steady_clock::now(); !stop; next += frame) {
    screen.ctx().request_repaint();
    screen.step(0);
    gui::tessellate(screen.output().main.layers, screen.ctx().fonts(), full_hd, 1, triangles);
    drawing = true;
    std::this_thread::sleep_until(next + frame);
  }
}
}  // namespace zov::bench
