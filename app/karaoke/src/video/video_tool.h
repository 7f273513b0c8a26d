// A video played through the outside video tool, which decodes the file and writes raw frames of one fixed
// size to its output, which two workers read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "zov_base/bytes.h"
#include "zov_base/channel.h"
#include "zov_base/result.h"
#include "zov_base/time.h"
#include "zov_platform/process.h"

namespace zov::player {

inline constexpr int video_width = 1280;
inline constexpr int video_height = 720;
inline constexpr std::size_t frame_bytes = std::size_t{video_width} * video_height * 4;  // RGBA
inline constexpr std::size_t stop_line_chars = 160;

// The tool has stopped; `last_line` is the last error line that it wrote, if any.
struct ToolStopped {
  std::string last_line;
};
using VideoItem = std::variant<Bytes, ToolStopped>;

// Called on a worker when a frame or the tool's end waits in the channel.
using VideoArrived = std::function<void()>;
// Seconds on a steady clock; a test hands in its own.
using VideoClock = std::function<double()>;

inline constexpr double video_frame_seconds = 1.0 / 30;

// Which of the tool's frames reach the screen. The tool writes 30 a second by the clock, and waits while the
// screen takes none, as when the window is minimised; after such a wait it writes the frames of the whole
// wait as fast as it can, to be on time again. Those are passed over, so that the screen shows the frame that
// is due and the video keeps its own speed. A tool too slow for the clock has every frame that it writes
// shown.
class FramePacer {
 public:
  // `now` is when the frame was read, and `read_seconds` how long its reading took.
  bool shows(double now, double read_seconds);

 private:
  std::optional<double> start_;  // when frame 0 was read
  std::uint64_t frames_ = 0;     // read since then
};

// The text that one worker writes and the other reads.
struct LastLine {
  std::mutex mutex;
  std::string text;
};

// The absolute path of the tool: beside the program, in its "ffmpeg/bin", in "shared" or the working folder,
// else on the search path; the bare name when none has it.
std::string find_video_tool();
platform::Command video_command(std::string tool, std::string_view video);
// Whether the tool answers at all. It waits for the tool to end.
bool video_tool_present();

// A running tool. Dropping it kills the tool, and with it both workers end.
class VideoProcess {
 public:
  static Result<std::unique_ptr<VideoProcess>> start(const platform::Command& command, std::string path,
                                                     VideoArrived arrived, VideoClock clock = steady_seconds);
  ~VideoProcess();

  const std::string& path() const { return path_; }
  const Receiver<VideoItem>& items() const { return items_; }

 private:
  VideoProcess(std::shared_ptr<platform::Child> child, Receiver<VideoItem> items, std::string path)
      : child_(std::move(child)), items_(std::move(items)), path_(std::move(path)) {}

  std::shared_ptr<platform::Child> child_;
  Receiver<VideoItem> items_;
  std::string path_;
};

// Plays the video through the tool that `find_video_tool` finds. Its error tells the user what to do.
Result<std::unique_ptr<VideoProcess>> open_video(const std::string& video, VideoArrived arrived);

// The workers' bodies. A frame waits while both places of the channel are taken.
void watch_video_frames(platform::Child& child, const Sender<VideoItem>& items, LastLine& last_line,
                        const VideoArrived& arrived, const VideoClock& clock);
void drain_video_errors(platform::Child& child, LastLine& last_line);

// What the user reads when the tool stopped.
std::string stop_message(const ToolStopped& stopped);

}  // namespace zov::player
