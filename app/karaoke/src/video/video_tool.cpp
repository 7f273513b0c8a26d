#include "video/video_tool.h"

#include <array>
#include <thread>

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/thread.h"
#include "zov_base/utf8.h"
#include "zov_i18n/tr.h"
#include "zov_platform/folders.h"

namespace zov::player {
namespace {

constexpr auto last_words_wait = std::chrono::milliseconds(150);
constexpr std::size_t error_buffer = 8 * 1024;

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string find_video_tool() {
  const std::string name = platform::program_file_name("ffmpeg");
  const std::string beside = platform::program_folder();
  for (const auto& folder :
       {beside, path::join(beside, "ffmpeg", "bin"), absolute_path("shared"), absolute_path(".")}) {
    if (auto tool = path::join(folder, name); is_file(tool)) return tool;
  }
  return platform::find_on_path("ffmpeg").value_or(name);
}

platform::Command video_command(std::string tool, std::string_view video) {
  const std::string size = fmt::format("{}:{}", video_width, video_height);
  return {
      .program = std::move(tool),
      .arguments = {"-hide_banner", "-loglevel", "error", "-re", "-stream_loop", "-1", "-i",
                    std::string(video), "-an", "-sn", "-vf",
                    fmt::format("fps=30,scale={}:force_original_aspect_ratio=increase,crop={}", size, size),
                    "-pix_fmt", "rgba", "-f", "rawvideo", "-"}};
}

Result<std::unique_ptr<VideoProcess>> VideoProcess::start(const platform::Command& command, std::string path,
                                                          VideoArrived arrived, VideoClock clock) {
  std::shared_ptr<platform::Child> child = ZOV_TRY(platform::Child::start(command));
  auto last_line = std::make_shared<LastLine>();
  auto [sender, receiver] = make_channel<VideoItem>(2);
  const auto errors =
      start_worker("zov-video-errors", [child, last_line] { drain_video_errors(*child, *last_line); });
  const auto frames = start_worker("zov-video", [child, last_line, sender, arrived, clock] {
    watch_video_frames(*child, sender, *last_line, arrived, clock);
  });
  if (!errors || !frames) {
    child->kill();
    return fail(std::string(tr("อ่านภาพจาก ffmpeg ไม่ได้")));
  }
  return std::unique_ptr<VideoProcess>(
      new VideoProcess(std::move(child), std::move(receiver), std::move(path)));
}

VideoProcess::~VideoProcess() {
  items_ = {};
  child_->kill();
  child_->wait();
}

bool FramePacer::shows(double now, double read_seconds) {
  // A frame is late once the one after it is due, and a little more, for a busy machine's uneven reading.
  constexpr double lateness_allowed = 3 * video_frame_seconds;
  if (!start_) start_ = now;
  const double due = *start_ + static_cast<double>(frames_++) * video_frame_seconds;
  // Late and written sooner than the clock goes is the tool catching up after a wait, even on a machine on
  // which it catches up slowly. Late and written no sooner is a tool slower than the clock, which has nothing
  // newer: the video then never goes faster than its own speed.
  return now <= due + lateness_allowed || read_seconds >= video_frame_seconds;
}

void watch_video_frames(platform::Child& child, const Sender<VideoItem>& items, LastLine& last_line,
                        const VideoArrived& arrived, const VideoClock& clock) {
  FramePacer pacer;
  for (;;) {
    Bytes frame(frame_bytes, 0);
    const double asked = clock();
    if (!child.read_exactly(platform::Child::Stream::output, frame)) break;
    const double read = clock();
    if (!pacer.shows(read, read - asked)) continue;
    // While both places are taken, as with a minimised window, the tool waits on its full pipe rather than
    // decode frames that nobody sees. A receiver that has gone kills the tool, whose end ends this loop.
    if (items.send(std::move(frame)) && arrived) arrived();
  }
  std::this_thread::sleep_for(last_words_wait);
  ToolStopped stopped;
  {
    const std::lock_guard lock(last_line.mutex);
    stopped.last_line = std::string(utf8::prefix(last_line.text, stop_line_chars));
  }
  if (items.send(std::move(stopped)) && arrived) arrived();
}

void drain_video_errors(platform::Child& child, LastLine& last_line) {
  std::array<std::uint8_t, error_buffer> buffer{};
  std::string pending;
  const auto take_line = [&](std::string_view line) {
    if (!utf8::is_valid(line)) return false;
    if (const auto text = trimmed(line); !text.empty()) {
      const std::lock_guard lock(last_line.mutex);
      last_line.text = text;
    }
    return true;
  };
  for (;;) {
    const std::size_t got = child.read(platform::Child::Stream::errors, buffer);
    if (got == 0) break;
    pending.append(reinterpret_cast<const char*>(buffer.data()), got);
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      if (!take_line(std::string_view(pending).substr(0, end))) return;
    }
  }
  take_line(pending);
}

std::string stop_message(const ToolStopped& stopped) {
  const auto sentence = tr("เล่นวิดีโอนี้ไม่ได้ (ffmpeg หยุดทำงาน)");
  if (stopped.last_line.empty()) return std::string(sentence);
  return fmt::format("{}: {}", sentence, stopped.last_line);
}

bool video_tool_present() {
  return platform::run_to_end({.program = find_video_tool(), .arguments = {"-version"}}).has_value();
}

Result<std::unique_ptr<VideoProcess>> open_video(const std::string& video, VideoArrived arrived) {
  // The tool would wait on a named pipe for something to write to it, and show nothing, for ever.
  if (const auto found = file_info(video); found && !found->is_file && !found->is_folder) {
    return fail("{}: {}", video, not_a_file_reason());
  }
  auto started = VideoProcess::start(video_command(find_video_tool(), video), video, std::move(arrived));
  if (started) return started;
  if (is_not_found(started.error())) {
    return fail(
        std::string(tr("ไม่พบ ffmpeg — เปิด PowerShell พิมพ์ winget install Gyan.FFmpeg แล้วเปิดโปรแกรมใหม่ "
                       "(หรือวาง ffmpeg.exe ไว้ข้างโปรแกรม)")));
  }
  return fail(trf("เปิด ffmpeg ไม่ได้ — {}", started.error().message));
}

}  // namespace zov::player
