// The screen recorder: the player's window as Motion-JPEG at 12 frames a second with the show's sound, in
// an AVI file. The UI thread only hands over window pictures; the thread "zov-screenrec" scales, stamps,
// encodes and writes them, and drains the engine's capture.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <thread>

#include "record/thread_outcome.h"
#include "zov_base/channel.h"
#include "zov_base/result.h"

namespace zov::synth {
struct EngineLive;
}

namespace zov::player {

// A picture of the whole window in physical pixels, red, green, blue and alpha; `owner` keeps it alive.
struct WindowPicture {
  int width = 0;
  int height = 0;
  std::span<const std::uint8_t> rgba;
  std::shared_ptr<const void> owner;
};

struct SavedVideo {
  std::string path;
  bool size_limited = false;  // the file reached its largest size, and the recording stopped there
};

// Ends a file at about 1.9 GB, well inside the format's 32-bit sizes.
inline constexpr std::uint64_t video_size_limit = 1'900'000'000;
inline constexpr std::uint32_t video_frame_rate = 12;

struct ScreenRecorder {
  ScreenRecorder() = default;
  ScreenRecorder(ScreenRecorder&&) = delete;
  // Closes the picture channel and joins the thread; its outcome is dropped.
  ~ScreenRecorder();

  std::string path;
  double started_at = 0;          // on the UI clock
  double last_request_at = 0;     // of a screenshot
  bool screenshot_asked = false;  // and not yet answered
  std::uint32_t rate = 0;
  Sender<WindowPicture> pictures;
  std::shared_ptr<ThreadOutcome<Result<SavedVideo>>> outcome =
      std::make_shared<ThreadOutcome<Result<SavedVideo>>>();
  synth::EngineLive* live = nullptr;
  std::jthread thread;
};

Result<std::unique_ptr<ScreenRecorder>> start_screen_recorder(std::string path, std::uint32_t rate,
                                                              double now, synth::EngineLive& live);
// Closes the channel, so that the thread finishes the file, and waits for it.
Result<SavedVideo> stop_screen_recorder(std::unique_ptr<ScreenRecorder> recorder);

namespace screenrec {
// The thread's body, until the channel closes, the file is full or something fails. No chunk is written
// once the file has passed `size_limit` bytes, repeated frames included.
Result<SavedVideo> run(const Receiver<WindowPicture>& pictures, synth::EngineLive& live, std::uint32_t rate,
                       const std::string& path, std::uint64_t size_limit = video_size_limit);
// The first picture's size, at most 1920 pixels wide, both even.
std::pair<int, int> output_size(int width, int height);
}  // namespace screenrec

}  // namespace zov::player
