// A disk that fills up during a recording, made by a limit on the size of the process's files.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "config/settings.h"
#include "flow/now_playing.h"
#include "record/recording.h"
#include "support/test_app.h"
#include "synth/synth_control.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

// Files of this process stop growing at `bytes` while it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);  // a write beyond it fails instead
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit before_{};
  void (*previous_)(int) = nullptr;
};

TEST(Recording, AFullDiskEndsTheRecordingWithAnErrorAndTheShowGoesOn) {
  TestApp player({.settings = [](config::Settings& s) { s.recording.choose(record::Format::wav); }});
  player.host.folders.recordings = player.folder / "recordings";
  toggle_recording(player, current_title(player));
  player.take_toasts();
  {
    const FileSizeLimit full(64 * 1024);
    player.advance(2);  // more sound than the disk holds; the recorder's thread writes it in its own time
    player.wait_for([&] { return !player->recording.audio; });
  }
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre(testing::StartsWith("! บันทึกเสียงไม่ได้: ")));
  EXPECT_FALSE(player->synth.live.capture_on.load());
  player.advance(0.5);
  toggle_recording(player, current_title(player));  // a new recording can start at once
  EXPECT_TRUE(player->recording.audio);
}

}  // namespace
}  // namespace zov::player
