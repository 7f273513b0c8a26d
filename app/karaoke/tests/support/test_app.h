// A whole player on a scratch folder, without a window. Its clock and its sound move only by hand.
#pragma once

#include <functional>

#include "app/app.h"
#include "app/args.h"
#include "app/host.h"
#include "support/test_sound_card.h"
#include "zov_base/bytes.h"
#include "zov_songdb/song.h"
#include "zov_test/temp_folder.h"

namespace zov::fixtures {
struct SongSketch;
}

namespace zov::song {
struct SongDoc;
}

namespace zov::player {

struct TestAppOptions {
  std::function<void(config::Settings&)> settings;  // changes what the first start finds
  Args args;
  bool started = true;  // false leaves `start()` to the test, once it has prepared files or devices
};

class TestApp {
 public:
  explicit TestApp(const TestAppOptions& options = {});
  virtual ~TestApp();

  // Starts up on what the folder holds. A running player is dropped first, unsaved, as by a crash.
  virtual void start(const Args& args = {});
  // Waits for the bank and the first scan, and clears their toasts. The constructor does this itself.
  void finish_starting();
  App& app() { return *app_; }
  App* operator->() { return app_.get(); }
  operator App&() { return *app_; }  // NOLINT

  // Time passes in frames of 10 ms, in each of which the sound card plays a block and the logic runs.
  virtual void frame();
  void advance(double seconds);
  // Frames until `done`, which is false after the limit.
  bool advance_until(const std::function<bool()>& done, double limit = 60);
  // For workers' results: runs the logic, with the clock at rest, until `done`. Throws after a long wait,
  // saying what `pending` tells was still awaited then.
  void wait_for(const std::function<bool()>& done, const std::function<std::string()>& pending = {});

  // Writes songs/ID.zov, and returns it as a catalogue row.
  songdb::Song write_song(const fixtures::SongSketch& sketch);
  songdb::Song write_song(const std::convertible_to<std::string> auto& id) { return write_plain_song(id); }
  // The same, with this standard MIDI file as its music.
  songdb::Song write_song(const std::string& id, const Bytes& midi);
  // A small bank whose notes hold a sine. The player finds one like it beside its program.
  std::string write_bank(std::string_view relative_path);
  // Scans what has been written into the catalogue.
  void scan_songs();

  // The texts of the toasts now shown, which are then cleared. Errors begin with "! ".
  std::vector<std::string> take_toasts();

  test::TempFolder folder;  // "data" is the data folder, "program" the program's
  TestSoundCard sound_card;
  Host host;

 protected:
  TestApp(const TestAppOptions& options, std::unique_ptr<Edition> (*make_edition)(const Host&));

 private:
  songdb::Song write_plain_song(const std::string& id);
  songdb::Song write_doc(const fixtures::SongSketch& sketch, const song::SongDoc& doc);

  std::unique_ptr<Edition> edition_;
  std::unique_ptr<App> app_;
};

}  // namespace zov::player
