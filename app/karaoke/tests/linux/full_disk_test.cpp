// A disk that fills up during a recording, made by a limit on the size of the process's files.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "config/settings.h"
#include "flow/now_playing.h"
#include "planner/planner.h"
#include "record/recording.h"
#include "report/crash_marker.h"
#include "report/reports.h"
#include "support/test_app.h"
#include "synth/synth_control.h"
#include "zov_base/folder.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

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

// A report, the crash marker and the kept forecast, written when the disk is full, leave no empty or half
// file: no report at all, and the older marker and forecast as they were.
TEST(FullDisk, LeavesNoEmptyReportAndKeepsTheOlderMarkerAndForecast) {
  test::TempFolder data;
  report::Reports reports(data.path(), {}, "ตัวเต็ม");
  data.write("running.txt", "1700000000 45 7.0.0");
  const auto kept = planner::cache_text(1700000000, 16.44, 102.83, R"({"kept":true})");
  data.write("weather_cache.json", kept);
  player::Host host{.folders = {.data = data.path()}, .unix_time = [] { return std::int64_t{1700003600}; }};
  planner::Planner planner(host);
  planner.store.place = planner::Place{"ขอนแก่น", 16.44, 102.83};
  auto [reply, inbox] = make_channel<planner::PlannerMsg>(1);
  planner.inbox = std::move(inbox);
  const auto forecast =
      R"({"properties":{"timeseries":[{"time":"2023-11-14T23:00:00Z","data":{"instant":{"details":{"air_temperature":30}}}}]}})";
  reply.send(planner::WeatherReply{std::string(forecast), *planner.store.place});
  {
    const FileSizeLimit full(8);
    reports.write("error", "บันทึกการตั้งค่าไม่ได้");
    report::mark(reports);
    planner::poll(planner);
  }
  EXPECT_EQ(planner.forecast.size(), 1u);  // the new one is shown, only not kept
  EXPECT_EQ(list_folder(data / "reports").value_or(std::vector<FolderEntry>{}).size(), 0u);
  EXPECT_EQ(data.read("running.txt"), "1700000000 45 7.0.0");
  EXPECT_EQ(data.read("weather_cache.json"), kept);
  EXPECT_THAT(test::must(list_folder(data.path())), testing::SizeIs(3));  // no temporary file either
}

}  // namespace
}  // namespace zov::player
