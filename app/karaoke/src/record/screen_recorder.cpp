/*
 * Turns window pictures and captured sound into one AVI file on a worker thread. The loop waits
 * briefly for a picture, writes it if there is one, then drains the sound, so a single thread does
 * all the writing. The file is created when the first usable picture has fixed the video size, and
 * sound from before that is held in memory. Frames follow the clock by repeating the last JPEG,
 * and at the end they are padded to the length of the sound. Closing the picture channel is the
 * signal to stop.
 */
#include "record/screen_recorder.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "record/capture.h"
#include "record/cubic_resize.h"
#include "record/title_mark.h"
#include "zov_base/numeric.h"
#include "zov_base/thread.h"
#include "zov_base/time.h"
#include "zov_i18n/tr.h"
#include "zov_media/picture.h"
#include "zov_record/avi_writer.h"
#include "zov_record/pcm16.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

using namespace std::chrono_literals;

// Also limits how long the sound goes undrained while no pictures arrive.
constexpr auto picture_wait = 20ms;
constexpr auto last_blocks = 40ms;
constexpr int widest = 1920;
constexpr int jpeg_quality = 90;
constexpr std::size_t channel_capacity = 2;

// State of one recording, used by the worker thread alone and therefore without locks. The writer
// must exist before has_room or either write method is called. Once set, the size and size_limited
// do not change again.
struct Video {
  std::uint32_t rate;
  std::uint64_t size_limit = video_size_limit;
  int width = 0;  // 0 until the first usable picture
  int height = 0;
  std::optional<record::AviWriter> writer;
  Bytes previous;     // the last JPEG frame
  Bytes early_audio;  // captured before the file existed
  bool size_limited = false;
  double started = steady_seconds();

  // Before every chunk: a file that has reached its limit takes no more.
  bool has_room() {
    // The chunk that crosses the limit is still written whole. With a limit of 1000 and a length
    // of 990, a 50-byte chunk goes in and the next one is refused.
    if (writer->length() > size_limit) size_limited = true;
    return !size_limited;
  }

  Result<> write_frame(ByteSpan jpeg) {
    ZOV_TRY(writer->write_chunk("00dc", true, jpeg));
    // Counted only after a successful write, because the pacing and the final padding rely on this
    // number.
    ++writer->values.video_frames;
    return {};
  }

  Result<> write_audio(ByteSpan pcm) {
    ZOV_TRY(writer->write_chunk("01wb", false, pcm));
    // One audio frame is two 16-bit samples, 4 bytes, so 4096 bytes count as 1024 frames.
    writer->values.audio_frames += static_cast<std::uint32_t>(pcm.size() / 4);
    if (writer->length() > size_limit) size_limited = true;
    return {};
  }
};

Bytes pcm_bytes(std::span<const float> samples) {
  Bytes bytes(2 * samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Samples are stored low byte first on any machine. The unsigned type makes the shift plain
    // for negative values: -2 becomes 0xFFFE and is stored as FE FF.
    const auto value = static_cast<std::uint16_t>(record::pcm16(samples[i]));
    bytes[2 * i] = static_cast<std::uint8_t>(value);
    bytes[2 * i + 1] = static_cast<std::uint8_t>(value >> 8);
  }
  return bytes;
}

Result<> drain_audio(Video& video, synth::EngineLive& live) {
  // The capture is emptied before the checks below, so sound that finds the file full is dropped.
  const auto samples = take_capture_buffer(live);
  if (samples.empty()) return {};
  auto bytes = pcm_bytes(samples);
  if (!video.writer) {
    video.early_audio.insert(video.early_audio.end(), bytes.begin(), bytes.end());
    return {};
  }
  if (!video.has_room()) return {};
  return video.write_audio(bytes);
}

Result<Bytes> frame_of(Video& video, const WindowPicture& picture) {
  const auto pixels = static_cast<std::size_t>(picture.width) * picture.height;
  // A buffer shorter than its stated size would be read past its end below; extra bytes are
  // ignored.
  if (picture.rgba.size() < pixels * 4) return fail(std::string(tr("ภาพหน้าจอมีขนาดไม่ถูกต้อง")));
  media::Picture frame{.width = video.width, .height = video.height};
  if (picture.width == video.width && picture.height == video.height) {
    frame.rgba.assign(picture.rgba.begin(), picture.rgba.begin() + static_cast<std::ptrdiff_t>(pixels * 4));
  } else {
    // A window resized during the recording is stretched to the size fixed by the first picture,
    // even if its proportions differ.
    frame.rgba = cubic_resize(picture.rgba, picture.width, picture.height, video.width, video.height);
  }
  // Stamping follows the scaling, so the mark is drawn at the video's own resolution.
  stamp_title(frame.rgba, video.width, video.height);
  return media::encode_jpeg(frame, jpeg_quality);
}

Result<> open_file(Video& video, const std::string& path) {
  auto file = ZOV_TRY(record::BufferedFile::create(path));
  video.writer = ZOV_TRY(record::AviWriter::start(std::move(file), static_cast<std::uint32_t>(video.width),
                                                  static_cast<std::uint32_t>(video.height), video_frame_rate,
                                                  video.rate));
  // The early sound goes in before the first frame, and the exchange leaves the buffer empty so it
  // cannot be written twice.
  if (!video.early_audio.empty()) ZOV_TRY(video.write_audio(std::exchange(video.early_audio, {})));
  return {};
}

// Repeats the last frame while the clock is ahead of the frames, then writes the new one.
Result<> write_paced(Video& video, Bytes jpeg) {
  const double elapsed = steady_seconds() - video.started;
  // After 1.0 second the target is 12. With 9 frames written, two repeats bring the count to 11
  // and the new picture becomes frame 12.
  const auto target = std::max<std::uint32_t>(1, round_to<std::uint32_t>(elapsed * video_frame_rate));
  // The first picture has nothing before it to repeat, so a late start is made up with copies of
  // it when the second one arrives.
  while (video.writer->values.video_frames + 1 < target && !video.previous.empty()) {
    if (!video.has_room()) return {};
    ZOV_TRY(video.write_frame(video.previous));
  }
  if (!video.has_room()) return {};
  ZOV_TRY(video.write_frame(jpeg));
  video.previous = std::move(jpeg);
  if (video.writer->length() > video.size_limit) video.size_limited = true;
  return {};
}

Result<> take_picture(Video& video, const WindowPicture& picture, const std::string& path) {
  if (video.width == 0)
    std::tie(video.width, video.height) = screenrec::output_size(picture.width, picture.height);
  // Encoding comes before opening, so a first picture that cannot be encoded creates no file.
  auto jpeg = ZOV_TRY(frame_of(video, picture));
  if (!video.writer) ZOV_TRY(open_file(video, path));
  return write_paced(video, std::move(jpeg));
}

// Pads the video with its last frame to the length of the sound, then writes the index and the header.
Result<> finish_file(Video& video) {
  // At 44100, 441441 audio frames last 10.01 seconds, which is 120.12 video frames, rounded up to
  // 121 so the picture does not end before the sound. The lower bound of 1 avoids a division by
  // zero.
  const double seconds = static_cast<double>(video.writer->values.audio_frames) / std::max(video.rate, 1u);
  const auto target = saturate<std::uint32_t>(std::ceil(seconds * video_frame_rate));
  while (video.writer->values.video_frames < target && !video.previous.empty() && video.has_room()) {
    if (auto written = video.write_frame(video.previous); !written) {
      (void)std::move(*video.writer).abandon();
      return written;
    }
  }
  return std::move(*video.writer).finish();
}

}  // namespace

std::pair<int, int> screenrec::output_size(int width, int height) {
  // Clearing the lowest bit makes both sides even. 2560x1440 becomes 1920x1080, and 1365x767
  // becomes 1364x766. The product is 64-bit so it cannot overflow, and width must not be zero.
  const int w = std::max(2, std::min(width, widest) & ~1);
  const int h = std::max(2, static_cast<int>(static_cast<std::int64_t>(height) * w / width) & ~1);
  return {w, h};
}

Result<SavedVideo> screenrec::run(const Receiver<WindowPicture>& pictures, synth::EngineLive& live,
                                  std::uint32_t rate, const std::string& path, std::uint64_t size_limit) {
  Video video{.rate = rate, .size_limit = size_limit};
  Result<> failed;
  while (failed && !video.size_limited) {
    auto picture = pictures.recv_for(picture_wait);
    // A timeout is no error: it falls through to the sound. Only a closed channel ends the loop
    // here.
    if (!picture && picture.error() == RecvError::closed) break;
    if (picture && picture->width >= 2 && picture->height >= 2) {
      failed = take_picture(video, *picture, path);
      if (!failed) break;
    }
    failed = drain_audio(video, live);
  }

  // Capture stops before the wait, so the final drain collects the last blocks and the sound has a
  // definite end.
  live.capture_on.store(false);
  std::this_thread::sleep_for(last_blocks);
  (void)drain_audio(video, live);
  if (!video.writer) {
    if (!failed) return fail_with(failed.error());
    return fail(std::string(tr("ยังไม่ได้ถ่ายภาพหน้าจอเลย จึงไม่มีวิดีโอ")));
  }
  // The file is finished even after a failure, and the earlier error is reported ahead of one from
  // finishing.
  const auto finished = finish_file(video);
  if (!failed) return fail_with(failed.error());
  if (!finished) return fail_with(finished.error());
  return SavedVideo{.path = path, .size_limited = video.size_limited};
}

Result<std::unique_ptr<ScreenRecorder>> start_screen_recorder(std::string path, std::uint32_t rate,
                                                              double now, synth::EngineLive& live) {
  clear_capture_buffer(live);
  auto channel = make_channel<WindowPicture>(channel_capacity);
  auto recorder = std::make_unique<ScreenRecorder>();
  recorder->path = path;
  recorder->rate = rate;
  recorder->live = &live;
  live.capture_on.store(true);
  auto thread = start_thread("zov-screenrec", [receiver = std::move(channel.receiver),
                                               outcome = recorder->outcome, &live, rate, path] {
    const ThreadOutcome<Result<SavedVideo>>::Mark mark{*outcome};
    outcome->result = screenrec::run(receiver, live, rate, path);
  });
  if (!thread) {
    live.capture_on.store(false);
    return fail_with(thread.error());
  }
  recorder->pictures = std::move(channel.sender);
  recorder->thread = std::move(*thread);
  recorder->started_at = now;
  // One second in the past exceeds the request interval, so the first screenrec_tick asks for a
  // picture at once.
  recorder->last_request_at = now - 1;
  return recorder;
}

Result<SavedVideo> stop_screen_recorder(std::unique_ptr<ScreenRecorder> recorder) {
  // Dropping the sender closes the channel. It must come before the join, or the thread would go
  // on waiting for pictures.
  recorder->pictures = {};
  recorder->live->capture_on.store(false);
  if (recorder->thread.joinable()) recorder->thread.join();
  auto& result = recorder->outcome->result;
  if (!result) return fail(recorder_died());
  if (*result) ZOV_TRY(check_still_there((*result)->path));
  return std::move(*result);
}

ScreenRecorder::~ScreenRecorder() {
  // Same order as in stop_screen_recorder: close the channel, then join. After a normal stop the
  // thread is already joined, and this has little left to do.
  pictures = {};
  if (thread.joinable()) thread.join();
  if (live) live->capture_on.store(false);
}

}  // namespace zov::player
