// `practice`: a full-HD frame of each practice window, built and turned into triangles, beside the same frame
// with them shut: the drum machine's with the metronome on, the drum pads' at their widest with every spot
// lit, the notes view on a four-minute guitar, drum and piano part with its staff, and each game in play.
// Then the fret map's rebuild of 3,000 guitar notes for a new key, and the kit picture's one decode and
// resize. The player keeps each window within 2 ms, the rebuild within 4 ms and the picture within 100 ms.
#include "bench.h"
#include "config/settings.h"
#include "flow/start_song.h"
#include "full/games/mini_games.h"
#include "full/notes/fret_map.h"
#include "full/practice_boards.h"
#include "full/rhythm/kit_picture.h"
#include "full/rhythm/practice_ids.h"
#include "rhythm/control.h"
#include "rhythm/pads.h"
#include "rhythm/practice_windows.h"
#include "rhythm/rhythm.h"
#include "screen_frame.h"
#include "synth/transport.h"
#include "zov_fixtures/midi.h"
#include "zov_synth/midi/smf.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int runs = 101;
constexpr gui::Vec2 full_hd{1920, 1080};
constexpr int beats = 480;  // four minutes at 120 a minute, 480 ticks a beat

// Guitar on channel 1, piano on 2, drums, all of it for four minutes.
Bytes band_music() {
  fixtures::MidiTrack band;
  band.program(0, 0, 25).program(0, 1, 0);
  for (int beat = 0; beat < beats; ++beat) {
    const auto tick = static_cast<std::uint32_t>(beat * 480);
    band.note(tick, 220, 0, 52 + (beat * 7) % 19).note(tick + 240, 220, 0, 55 + (beat * 5) % 17);
    for (const int key : {60, 64, 67}) band.note(tick, 460, 1, key + (beat / 4) % 5);
    band.note(tick, 60, 9, 42).note(tick + 240, 60, 9, 42).note(tick, 60, 9, beat % 2 ? 38 : 36);
  }
  return fixtures::midi_file({band});
}

double window_ms(TestScreen& player, double shut, const std::function<void()>& each = {}) {
  player.screen().settle();
  auto& screen = player.screen();
  const double total = median_ms(runs, [&] {
    if (each) each();
    screen.ctx().request_repaint();
    screen.step();
    gui::tessellate(screen.output().main.layers, screen.ctx().fonts(), full_hd, 1);
  });
  return total - shut;
}

double fret_map_rebuild_ms() {
  fixtures::MidiTrack guitar;
  guitar.program(0, 0, 27);
  for (std::uint32_t note = 0; note < 3000; ++note) guitar.note(note * 120, 110, 0, 40 + (note * 11) % 36);
  const auto song = synth::smf::parse(fixtures::midi_file({guitar}));
  if (!song) return 0;
  FretMap map;
  map.update(&*song, 1, 0);
  int transpose = 0;
  return median_ms(21, [&] { map.update(&*song, 1, transpose = transpose == 0 ? 1 : 0); });
}

Result<Figures> measure_practice(Arguments) {
  TestScreen player({.settings =
                         [](config::Settings& settings) {
                           settings.ui.tour_done = true;
                           settings.ui.advanced = true;
                           settings.stage.background.source.kind = config::BgSource::Kind::solid;
                         }},
                    full_hd);
  start_song(player, player.write_song("BAND", band_music()));
  player.advance(30);
  player.screen().press(gui::Key::f6);  // held, so that every frame draws the same notes
  player.screen().settle();
  const double shut = screen_frame_ms(player, full_hd, runs);
  Figures figures{{"shut_frame_ms", shut}};

  player->practice.rhythm = true;
  toggle_metronome(player);
  figures.push_back({"rhythm_window_ms", window_ms(player, shut)});
  toggle_metronome(player);
  player->practice.rhythm = false;

  player->practice.pads = true;
  gui::Context& ctx = player.screen().ctx();
  figures.push_back({"pads_window_lit_ms", window_ms(player, shut, [&] {
                       for (const DrumPad& pad : drum_pads())
                         ui::kept::pad_flash.with(pad.key_label).set(ctx, ctx.time());
                     })});
  player->practice.pads = false;

  player->practice.notes = true;
  FretMap& map = practice_boards(player).notes;
  for (const auto& [kind, name] : {std::pair{NoteKind::guitar, "notes_guitar_ms"},
                                   {NoteKind::drums, "notes_drums_ms"},
                                   {NoteKind::piano, "notes_piano_ms"}}) {
    map.kind_choice = kind;
    figures.push_back({name, window_ms(player, shut)});
  }
  player->practice.notes = false;

  player->practice.games = true;
  PracticeBoards& boards = practice_boards(player);
  boards.runner.restart(7);
  boards.games.snake = games::Snake::new_game(7);
  boards.games.game2048 = games::Game2048::new_game(7);
  boards.games.memory.start(7);
  boards.games.bricks.serve();
  constexpr std::string_view game_names[] = {"game_runner_ms", "game_snake_ms", "game_2048_ms",
                                             "game_colours_ms", "game_bricks_ms"};
  for (std::uint8_t game = 0; game < 5; ++game) {
    player->practice.game_choice = game;
    figures.push_back({std::string(game_names[game]), window_ms(player, shut, [&] {
                         // Kept in play: a crashed run, a dead snake or a lost ball starts again.
                         if (boards.runner.state != games::NoteRunner::State::running)
                           boards.runner.restart(7);
                         if (!boards.games.snake->alive) boards.games.snake = games::Snake::new_game(7);
                         if (boards.games.bricks.state != games::BrickBreaker::State::playing) {
                           boards.games.bricks.reset();
                           boards.games.bricks.serve();
                         }
                       })});
  }
  player->practice.games = false;

  figures.push_back({"fret_map_rebuild_3000_ms", fret_map_rebuild_ms()});
  figures.push_back({"kit_picture_decode_ms", median_ms(5, [&] {
                       ui::kept::kit_picture.remove(ctx);
                       (void)ui::kit_picture_texture(ctx);
                     })});
  return figures;
}

const Verb verb("practice", "", measure_practice);

}  // namespace
}  // namespace zov::bench
