#include "video/video_tool.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zov::player
