#include "video/video_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "zov_base/file.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

TEST(Video, AsksTheToolForFramesOfOneSize) {
  const auto command = video_command("/opt/ffmpeg", "/songs/a b.mp4");
  EXPECT_EQ(command.program, "/opt/ffmpeg");
  EXPECT_EQ(command.arguments, (std::vector<std::string>{
                                   "-hide_banner", "-loglevel", "error", "-re", "-stream_loop", "-1", "-i",
                                   "/songs/a b.mp4", "-an", "-sn", "-vf",
                                   "fps=30,scale=1280:720:force_original_aspect_ratio=increase,crop=1280:720",
                                   "-pix_fmt", "rgba", "-f", "rawvideo", "-"}));
}

TEST(Video, TellsWhyTheToolStopped) {
  EXPECT_EQ(stop_message({}), "เล่นวิดีโอนี้ไม่ได้ (ffmpeg หยุดทำงาน)");
  EXPECT_EQ(stop_message({"moov atom not found"}), "เล่นวิดีโอนี้ไม่ได้ (ffmpeg หยุดทำงาน): moov atom not found");
}

TEST(Video, PlaysAFileThroughTheToolAndSaysWhenItCannot) {
  const auto tool = find_video_tool();
  if (!is_file(tool)) GTEST_SKIP() << "no video tool here";
  const test::TempFolder scratch;
  const auto bad = (scratch / "bad.mp4");
  scratch.write("bad.mp4", "not a video");
  auto process = VideoProcess::start(video_command(tool, bad), bad, {});
  ASSERT_TRUE(process);
  const auto item = (*process)->items().recv();
  ASSERT_TRUE(item);
  ASSERT_TRUE(std::holds_alternative<ToolStopped>(*item));
  EXPECT_FALSE(std::get<ToolStopped>(*item).last_line.empty());
  EXPECT_LE(std::get<ToolStopped>(*item).last_line.size(), stop_line_chars * 4);
}

// A frame that reached the screen: when, and which of the tool's.
struct Shown {
  double time;
  std::uint64_t frame;
};

// The reader before the tool, on a clock of the test's: the tool writes frame n at n / 30 s, or once it has
// decoded it when it is behind, and cannot write while the reader waits for the screen to take a frame, which
// it does not from `stall_from` to `stall_until`.
std::vector<Shown> frames_shown(double decoding_seconds, double stall_from, double stall_until, double end) {
  FramePacer pacer;
  std::vector<Shown> shown;
  double now = 0;
  for (std::uint64_t n = 0; now < end; ++n) {
    const double asked = now;
    now = std::max(now + decoding_seconds, static_cast<double>(n) * video_frame_seconds);
    if (!pacer.shows(now, now - asked)) continue;
    if (now >= stall_from && now < stall_until) now = stall_until;  // the send waits for room
    shown.push_back({now, n});
  }
  return shown;
}

std::size_t shown_between(const std::vector<Shown>& shown, double from, double until) {
  return std::ranges::count_if(shown, [&](const Shown& one) { return one.time >= from && one.time < until; });
}

// After 8 s in which the screen took nothing, the tool writes the frames of those seconds as fast as it
// decodes them: 250 a second, or 45 on a weak machine, on which it is on time again after 16 s. They are
// passed over: no second shows more than its 30 frames, where the 3 s after the wait showed 330, and each
// frame shown is the one due.
TEST(Video, ShowsTheFrameThatIsDueAfterTheScreenTookNone) {
  for (const auto& [decoding_seconds, end] : {std::pair(0.004, 20.0), std::pair(0.022, 40.0)}) {
    const auto shown = frames_shown(decoding_seconds, 2, 10, end);
    for (double second = 10; second < end; second += 0.5)
      EXPECT_LE(shown_between(shown, second, second + 1), 33) << decoding_seconds << " s at " << second;
    for (const auto& [time, frame] : shown) {
      if (time > 11) {
        EXPECT_NEAR(static_cast<double>(frame) * video_frame_seconds, time, 0.15) << decoding_seconds;
      }
    }
    EXPECT_NEAR(shown_between(shown, end - 8, end), 240, 2) << decoding_seconds;
    EXPECT_NEAR(shown_between(shown, 0, 2), 60, 1) << decoding_seconds;
  }
}

// A tool that decodes only 20 frames a second is late with every one: each is shown, as it has none newer.
TEST(Video, ShowsEveryFrameOfAToolSlowerThanTheClock) {
  const auto shown = frames_shown(0.05, 2, 10, 20);
  EXPECT_NEAR(shown_between(shown, 10, 20), 200, 2);
  EXPECT_NEAR(shown_between(shown, 0, 2), 40, 1);
}

// A window that takes no frames for a while, as when it is minimised, makes the reader wait for room, and the
// tool with it, rather than decode frames that nobody sees. On a clock that stands still none is late.
TEST(Video, TheReaderWaitsForRoomRatherThanDropFrames) {
  const auto tool = find_video_tool();
  if (!is_file(tool)) GTEST_SKIP() << "no video tool here";
  constexpr int written = 6;
  const platform::Command frames{
      .program = tool,
      .arguments = {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                    fmt::format("color=c=black:s={}x{}:r=30", video_width, video_height), "-frames:v",
                    std::to_string(written), "-pix_fmt", "rgba", "-f", "rawvideo", "-"}};
  auto process = VideoProcess::start(frames, "black", {}, [] { return 0.0; });
  ASSERT_TRUE(process);
  // Long enough for the tool to write them all and end.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  int taken = 0;
  for (;;) {
    auto item = (*process)->items().recv();
    ASSERT_TRUE(item);
    if (std::holds_alternative<ToolStopped>(*item)) break;
    EXPECT_EQ(std::get<Bytes>(*item).size(), frame_bytes);
    ++taken;
  }
  EXPECT_EQ(taken, written);
}

}  // namespace
}  // namespace zov::player
