// The cost of one full-HD frame with the mixer docked along the bottom: a song that plays on all sixteen
// channels and all fourteen drum pieces, with the buses, the microphone and the master, its meters moving;
// and the same with a studio song of sixteen recorded tracks.
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench.h"
#include "config/settings.h"
#include "flow/start_song.h"
#include "mix/mixer_window.h"
#include "stems/stems.h"
#include "support/test_screen.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/midi.h"
#include "zov_fixtures/songs.h"
#include "zov_gui/draw_list.h"
#include "zov_gui/fonts.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int runs = 201;
constexpr gui::Vec2 full_hd{1920, 1080};

void set_up(config::Settings& settings) {
  settings.ui.tour_done = true;
  settings.mixer.docked = true;
  settings.mixer.keep = true;
  settings.ui.advanced = true;
  settings.mic.feature = true;
  settings.stage.background = {.source = {.kind = config::BgSource::Kind::plain}};
}

// Every channel holds a long note of its own instrument, and the drums strike each piece in turn.
Bytes whole_band() {
  fixtures::MidiTrack band;
  for (int channel = 0; channel < 16; ++channel) {
    if (channel == 9) continue;
    band.program(0, channel, channel * 8).note(0, 480 * 400, channel, 48 + channel);
  }
  constexpr int keys[] = {36, 38, 42, 41, 48, 50, 49, 57, 51, 53, 52, 55, 56, 70};
  for (int beat = 0; beat < 400; ++beat) band.note(beat * 480, 240, 9, keys[beat % 14]);
  return fixtures::midi_file({band});
}

songdb::Song studio_song(TestScreen& player) {
  constexpr std::uint32_t rate = 44100;
  const auto tone = fixtures::wav_file(fixtures::sine_pcm(220, rate, 20 * rate), {.rate = rate});
  auto song = fixtures::stem_song({.id = "S16"}, tone);
  constexpr std::string_view roles[] = {"kick", "snare",   "tom1",    "tom2",   "hihat",   "cymbals",
                                        "bass", "guitar1", "guitar2", "keys",   "strings", "brass",
                                        "perc", "other",   "lead",    "backing"};
  const auto track = song.tracks.front();
  song.tracks.clear();
  for (const auto role : roles) {
    auto each = track;
    each.info.role = std::string(role);
    each.info.name = std::string(role);
    song.tracks.push_back(each);
  }
  auto row = player.write_song("S16");
  row.location = songdb::ZovLocation{player.folder.write("songs/S16.zovs", fixtures::zovs_file(song))};
  return row;
}

struct Frames {
  double median_ms = 0;
  std::size_t shaped = 0;  // texts shaped over fifty steady frames
};

// Built and turned into triangles, as a window's renderer receives it. The sound plays a block between
// frames, outside the time taken, so that the meters move.
Frames mixer_frames(bool studio) {
  TestScreen player({.settings = set_up}, full_hd);
  if (studio) {
    start_song(player, studio_song(player));
    player.wait_for([&] { return !player->stems.job; });
  } else {
    start_song(player, player.write_song("band", whole_band()));
  }
  open_mixer(player);
  player.advance(1);
  auto& screen = player.screen();
  std::vector<double> times;
  gui::DrawData triangles;                  // kept from frame to frame, as the window keeps its own
  for (int run = -20; run < runs; ++run) {  // the first twenty warm up
    player.sound_card.play_block();
    const auto start = std::chrono::steady_clock::now();
    screen.step(TestSoundCard::block_seconds);
    gui::tessellate(screen.output().main.layers, screen.ctx().fonts(), full_hd, 1, triangles);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (run >= 0) times.push_back(took.count());
  }
  // With the sound held, nothing on the screen changes: the clock of the bar stands, and so do the meters.
  const std::size_t before = screen.ctx().fonts().shaped_count();
  for (int run = 0; run < 50; ++run) screen.step(TestSoundCard::block_seconds);
  const std::size_t shaped = screen.ctx().fonts().shaped_count() - before;
  std::ranges::nth_element(times, times.begin() + runs / 2);
  return {.median_ms = times[runs / 2], .shaped = shaped};
}

Result<Figures> measure_mixer(Arguments) {
  const Frames band = mixer_frames(false);
  const Frames studio = mixer_frames(true);
  return Figures{
      {"band_frame_ms", band.median_ms},
      {"studio_frame_ms", studio.median_ms},
      {"band_texts_shaped", band.shaped},
      {"studio_texts_shaped", studio.shaped},
  };
}

const Verb verb("mixer", "", measure_mixer);

}  // namespace
}  // namespace zov::bench
