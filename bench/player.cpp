// `player`: how long the karaoke player holds its UI thread to start up on a catalogue, and to start a song
// with and without the preload. The window is left out; the sound goes to the machine's own device. With
// --lite it is the lite player, whose first frame also starts its search for sound files.
#include <algorithm>
#include <thread>

#include "app/app.h"
#include "app/args.h"
#include "app/edition.h"
#include "app/host.h"
#include "app/life_cycle.h"
#include "bench.h"
#include "flow/play_queue.h"
#include "flow/preload.h"
#include "flow/start_song.h"
#include "library/library.h"
#include "lite/lite_edition.h"
#include "synth/rack.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/time.h"
#include "zov_synth/device/audio_backend.h"

namespace zov::bench {
namespace {

using namespace player;

// Odd, so that after sorting the entry at 15 / 2 = 7 has seven runs on either side and is the true
// median.
constexpr int song_runs = 15;
// The app's clock moves on by this much a frame, however long the frame really took.
constexpr double frame_seconds = 1.0 / 60;

// Stands in for the full player's edition: the app can call it as usual, but nothing is laid out
// and no sound file is taken up.
struct WindowlessEdition : Edition {
  EditionInfo info() const override { return {}; }
  void use_sound_files(App&, const std::vector<std::string>&) override {}
  void layout(App&, gui::Ui&) override {}
};

// The clocks are frozen at one moment, so no run depends on the day it is made; `unix_ticks` gives
// the same moment at ten million ticks a second. A machine that can't tell its processor count
// reports 0, which is raised to 1.
Host host_for(const std::string& data, const std::string& program) {
  return {
      .folders = {.data = data, .program = program, .working = program},
      .audio = &synth::audio::system_backend(),
      .dialogs = [](const platform::DialogRequest&) { return std::vector<std::string>(); },
      .repaint = [](double) {},
      .unix_time = [] { return std::int64_t{1'780'000'000}; },
      .unix_ticks = [] { return std::int64_t{1'780'000'000} * 10'000'000; },
      .keep_awake = [](bool) {},
      .processors = std::max(std::thread::hardware_concurrency(), 1u),
  };
}

// Frames until `done`, each with the clock moved on; false after a minute.
bool frames_until(App& app, const std::function<bool()>& done) {
  // `done` is asked before the first frame, so a condition that already holds costs no frame. The
  // pause sits in the loop's step and gives the background threads time to work.
  for (const double until = steady_seconds() + 60; !done();
       std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
    // The limit is in real time, not in the app's own clock, which these frames push on by
    // themselves.
    if (steady_seconds() > until) return false;
    logic(app, app.now + frame_seconds);
  }
  return true;
}

double ms_since(double start) {
  return (steady_seconds() - start) * 1000;
}

Result<Figures> measure_player(Arguments given) {
  std::vector<std::string> arguments(given.begin(), given.end());
  // Erased wherever it stands, so that the three positions below hold whether the option comes
  // first or last.
  const bool lite = std::erase(arguments, "--lite") > 0;
  if (arguments.size() < 3) return fail("the data folder, the program's folder and a song are needed");
  const auto& data = arguments[0];
  const auto& program = arguments[1];
  if (!is_file(path::join(data, "songs.dat"))) return fail("{}: no songs.dat to start on", data);
  const songdb::Song song{
      .uid = "BENCH", .id = "BENCH", .location = songdb::ZovLocation{absolute_path(arguments[2])}};

  // Host and editions are declared before the app, so they are destroyed after it.
  const Host host = host_for(data, program);
  WindowlessEdition full;
  lite::LiteEdition lite_edition(host);
  Edition& edition = lite ? static_cast<Edition&>(lite_edition) : full;
  // The clock starts before the app is built: its constructor, both start-up calls and the first
  // frame all count, while building the host and the editions does not.
  const double start = steady_seconds();
  App app(host, edition);
  begin_start_up(app);
  start_up(app, Args{});
  logic(app, 0);
  const double first_frame_ms = ms_since(start);
  // Asked straight after the first frame, since the frames run below give the bank time to finish
  // loading.
  const bool bank_was_loading = is_rack_loading(app.synth);
  if (!frames_until(app, [&] { return !app.library.after_reading; }))
    return fail("the catalogue was not read within a minute");
  const double catalogue_ms = ms_since(start);
  // The bank and the library must both be at rest before any song is timed, or their work would
  // weigh on the first runs.
  if (!frames_until(app, [&] { return !is_rack_loading(app.synth) && !app.library.is_busy(); }))
    return fail("the player did not settle within a minute");
  const std::size_t songs = app.library.db().songs().size();

  std::vector<double> cold;
  std::vector<double> preloaded;
  for (int run = 0; run < song_runs; ++run) {
    double begun = steady_seconds();
    if (!start_song(app, song)) return fail("{}: the song will not start", arguments[2]);
    cold.push_back(ms_since(begun));

    // The one queued song is what gets preloaded. The wait for its result lies outside the timing,
    // so that only `play_next` is measured.
    app.queue.songs = {song};
    if (!frames_until(app, [&] { return app.queue.preload && app.queue.preload->result; }))
      return fail("the preload never came");
    begun = steady_seconds();
    play_next(app);
    preloaded.push_back(ms_since(begun));
  }
  // The figures take the middle entry as the median and the last as the longest, which holds only
  // in sorted order.
  std::ranges::sort(cold);
  std::ranges::sort(preloaded);
  return Figures{
      {"songs", songs},
      {"first_frame_ms", first_frame_ms},
      {"catalogue_ms", catalogue_ms},  // till the songs are there to be searched
      {"bank_loading_at_first_frame", std::size_t{bank_was_loading}},
      {"song_start_ms", cold[cold.size() / 2]},
      {"preloaded_song_start_ms", preloaded[preloaded.size() / 2]},
      {"longest_preloaded_song_start_ms", preloaded.back()},
  };
}

const Verb verb("player", "DATA_FOLDER PROGRAM_FOLDER SONG.zov [--lite]", measure_player);

}  // namespace
}  // namespace zov::bench
