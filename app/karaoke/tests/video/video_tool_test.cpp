#include "video/video_tool.h"

#include <gtest/gtest.h>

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

// A window that takes no frames for a while, as when it is minimised, still gets every frame: the reader
// waits for room instead of dropping what the tool wrote.
TEST(Video, TheReaderWaitsForRoomRatherThanDropFrames) {
  const auto tool = find_video_tool();
  if (!is_file(tool)) GTEST_SKIP() << "no video tool here";
  constexpr int written = 6;
  const platform::Command frames{
      .program = tool,
      .arguments = {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                    fmt::format("color=c=black:s={}x{}:r=30", video_width, video_height), "-frames:v",
                    std::to_string(written), "-pix_fmt", "rgba", "-f", "rawvideo", "-"}};
  auto process = VideoProcess::start(frames, "black", {});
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
