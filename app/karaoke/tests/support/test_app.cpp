/*
 * Builds a player on a temporary folder and drives it by hand. The constructor fills in the host
 * and writes the settings and a bank; start makes the App from them, and finish_starting waits for
 * the background work. After that, frame moves sound and clock together, while wait_for keeps the
 * clock still and sleeps in real time for the workers. Songs written to the folder reach the
 * catalogue only through a scan.
 */
#include "support/test_app.h"

#include <thread>

#include "app/edition.h"
#include "app/life_cycle.h"
#include "app/show_tools.h"
#include "app/toasts.h"
#include "config/settings_file.h"
#include "library/library.h"
#include "synth/rack.h"
#include "zov_base/folder.h"
#include "zov_base/time.h"
#include "zov_base/unicode.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/songs.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

constexpr std::int64_t calendar_start = 1'780'000'000;  // a day without a festival
// Real seconds by the steady clock, since workers do not follow the player's.
constexpr double longest_wait = 120;

// Takes the full player's steps that need no window.
struct WindowlessEdition : Edition {
  EditionInfo info() const override { return {}; }
  void logic(App& app) override { drive_lights(app); }
  void save(App& app) override { save_show_tools(app); }
  void use_sound_files(App& app, const std::vector<std::string>& paths) override {
    for (const auto& path : paths) load_soundfonts(app.synth, path);
  }
  void layout(App&, gui::Ui&) override {}
};

}  // namespace

TestApp::TestApp(const TestAppOptions& options)
    : TestApp(options,
              [](const Host&) -> std::unique_ptr<Edition> { return std::make_unique<WindowlessEdition>(); }) {
  if (!options.started) return;
  // Named with its class, as a derived start cannot run while the base is being built.
  TestApp::start(options.args);
  finish_starting();
}

// Prepares the host and the files but leaves the start to the constructor that calls it. The
// edition is made while host still holds its defaults, so make_edition can bind to it but finds no
// folders or sound card there yet.
TestApp::TestApp(const TestAppOptions& options, std::unique_ptr<Edition> (*make_edition)(const Host&))
    : edition_(make_edition(host)) {
  // The clock functions test app_ because there is none while start builds a new App. At now = 2.7
  // the time is 1'780'000'002, in whole seconds, and the ticks are 10'000'000 times that.
  host = {
      .folders = {.data = folder / "data",
                  .program = folder / "program",
                  .working = folder / "program",
                  .music = folder / "music",
                  .recordings = folder / "recordings",  // never the user's own Music folder
                  .update = folder / "update"},
      .audio = &sound_card,
      .dialogs = [](const platform::DialogRequest&) { return std::vector<std::string>(); },
      .repaint = [](double) {},
      .unix_time = [this] { return calendar_start + static_cast<std::int64_t>(app_ ? app_->now : 0); },
      .unix_ticks =
          [this] { return (calendar_start + static_cast<std::int64_t>(app_ ? app_->now : 0)) * 10'000'000; },
      .utc_offset = [] { return 7 * 3600; },  // Bangkok; a test may hand in another
      .keep_awake = [](bool) {},
      .processors = 8,
  };
  // A host who has seen the tour, and who has taken the test songs out of the library.
  auto settings = config::default_settings({.processors = host.processors});
  settings.ui.tour_done = true;
  settings.library.test_songs_added = true;
  // Last, so that the test's choices win over those above.
  if (options.settings) options.settings(settings);
  test::must(create_folders(folder / "program/songs"));
  write_bank("program/soundfonts/default.sf2");
  folder.write("data/config.json", config::to_json(settings));
}

TestApp::~TestApp() = default;

void TestApp::start(const Args& args) {
  // The old player goes before the new one is made, so the two never share the folder and the
  // sound card.
  app_.reset();
  app_ = std::make_unique<App>(host, *edition_);
  begin_start_up(*app_);
  start_up(*app_, args);
  // What start-up leaves for the catalogue to come, a frame would do once it has come; only that is done
  // here, so that the rest of a frame's work is still the test's to run.
  const double give_up = steady_seconds() + longest_wait;
  while (!finish_library_start(*app_)) {
    if (steady_seconds() > give_up) throw std::runtime_error("the catalogue was never read");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void TestApp::finish_starting() {
  wait_for(
      [this] {
        return !app_->library.is_scanning() && !app_->library.is_writing() && !is_rack_loading(app_->synth);
      },
      [this] {
        return fmt::format("the scan {}, the catalogue's writing {}, the bank's load {}",
                           app_->library.is_scanning() ? "still ran" : "had ended",
                           app_->library.is_writing() ? "still ran" : "had ended",
                           is_rack_loading(app_->synth) ? "still ran" : "had ended");
      });
  take_toasts();
}

void TestApp::frame() {
  // Sound first, so the logic sees the engine as it is after the block.
  sound_card.play_block();
  logic(*app_, app_->now + TestSoundCard::block_seconds);
}

void TestApp::advance(double seconds) {
  advance_until([] { return false; }, seconds);
}

bool TestApp::advance_until(const std::function<bool()>& done, double limit) {
  // The limit is rounded to whole frames: 0.1 s is 10 of them. As done is asked before each frame,
  // nothing runs if it already holds; it is asked again at the end, so success in the last frame
  // counts, and a done with side effects runs once more than expected.
  for (auto left = std::lround(limit / TestSoundCard::block_seconds); left > 0 && !done(); --left) frame();
  return done();
}

void TestApp::wait_for(const std::function<bool()>& done, const std::function<std::string()>& pending) {
  const double give_up = steady_seconds() + longest_wait;
  // The logic runs before the first look at done, so results already waiting are taken in. It is
  // called directly and not through frame, so no sound plays.
  for (logic(*app_, app_->now); !done(); logic(*app_, app_->now)) {
    if (steady_seconds() > give_up)
      throw std::runtime_error(pending ? fmt::format("waited {} s in vain: {}", longest_wait, pending())
                                       : "what the test waits for did not happen");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

songdb::Song TestApp::write_song(const fixtures::SongSketch& sketch) {
  return write_doc(sketch, fixtures::song_doc(sketch));
}

songdb::Song TestApp::write_song(const std::string& id, const Bytes& midi) {
  const fixtures::SongSketch sketch{.id = id, .title = "Song " + id};
  auto doc = fixtures::song_doc(sketch);
  doc.midi = midi;
  return write_doc(sketch, doc);
}

songdb::Song TestApp::write_doc(const fixtures::SongSketch& sketch, const song::SongDoc& doc) {
  const auto path = folder.write("songs/" + sketch.id + ".zov", fixtures::zov_file(doc));
  // The row is put together here, not read from the catalogue; its uid is the id in capitals, so
  // a1 gives A1.
  return {.uid = to_upper(sketch.id),
          .id = sketch.id,
          .title = sketch.title,
          .artist = sketch.artist,
          .key = sketch.key,
          .location = songdb::ZovLocation{path}};
}

songdb::Song TestApp::write_plain_song(const std::string& id) {
  return write_song({.id = id, .title = "Song " + id});
}

std::string TestApp::write_bank(std::string_view relative_path) {
  constexpr int loop_mode = 54;
  fixtures::FontSketch bank;
  bank.samples = {{.values = fixtures::sine_pcm(441, 44100, 1100), .loop_start = 100, .loop_end = 1000}};
  // Mode 1 repeats the samples between the loop points while the note is held. The second preset
  // sits in bank 128, where SoundFonts keep drum kits, so melodic and drum channels each find one.
  bank.instruments = {{{{loop_mode, 1}, {fixtures::plays_sample, 0}}}};
  bank.presets = {{.name = "Sine"}, {.name = "Sine kit", .bank = 128}};
  return folder.write(relative_path, fixtures::sound_font_file(bank));
}

void TestApp::scan_songs() {
  const auto is_idle = [this] { return !app_->library.is_scanning() && !app_->library.is_writing(); };
  // An earlier scan or write must end before a new scan starts.
  wait_for(is_idle);
  test::must(app_->library.start_scan(folder / "songs", false));
  wait_for(is_idle);
  take_toasts();
}

std::vector<std::string> TestApp::take_toasts() {
  std::vector<std::string> texts;
  for (const Toast& toast : std::exchange(app_->toasts.shown, {})) {
    texts.push_back((toast.error ? "! " : "") + toast.text);
  }
  return texts;
}

}  // namespace zov::player
