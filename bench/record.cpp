// `record`: the show recorder over a long recording in each of its formats. This thread plays the output
// callback, putting music into the engine's capture as fast as the recorder's thread takes it, so that an
// hour of show passes in a minute or so. Memory is read after a minute of music and again at the end.
#include <charconv>
#include <cmath>
#include <thread>

#include "bench.h"
#include "record/audio_recorder.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/time.h"
#include "zov_platform/memory.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::bench {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t rate = 48000;
constexpr std::uint32_t kbps = 192;
constexpr std::size_t block_frames = 512;
// At most this much music waits for the recorder, as the output callback would leave it in 20 ms at 100
// times real time. With more, each of the recorder's takes is a larger buffer, and the memory read at a
// moment says more of where the take stood than of the recording's length.
constexpr std::size_t most_waiting = 4 * rate;  // samples: two seconds
constexpr double warm_up_minutes = 1;
constexpr double default_minutes = 60;
constexpr record::Format formats[] = {record::Format::mp3, record::Format::flac, record::Format::wav};

// A chord of three notes that changes every second, under a little noise: enough for the encoders to work
// at, and never the same block twice.
class Music {
 public:
  void fill(std::span<float> block) {
    for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
      const double t = static_cast<double>(frame_++) / rate;
      const double root = 220.0 * std::exp2(static_cast<double>(static_cast<int>(t) % 7) / 12);
      double sample = 0;
      for (const double ratio : {1.0, 1.26, 1.5}) sample += 0.2 * std::sin(2 * M_PI * root * ratio * t);
      noise_ = noise_ * 1664525u + 1013904223u;
      const float hiss = static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 24) * 0.02f - 0.01f;
      block[i] = static_cast<float>(sample) + hiss;
      block[i + 1] = static_cast<float>(sample * 0.8) - hiss;
    }
  }

  double minutes() const { return static_cast<double>(frame_) / rate / 60; }

 private:
  std::uint64_t frame_ = 0;
  std::uint32_t noise_ = 1;
};

// Feeds the capture until the music has lasted `minutes`, and waits until the recorder has taken it all.
void play_until(synth::EngineLive& live, Music& music, double minutes) {
  std::vector<float> block(2 * block_frames);
  while (music.minutes() < minutes) {
    if (live.capture.size() + block.size() > most_waiting) {
      std::this_thread::sleep_for(1ms);
      continue;
    }
    music.fill(block);
    live.capture.write(std::span<const float>(block));
  }
  while (live.capture.size() > 0) std::this_thread::sleep_for(1ms);
}

struct LongRecording {
  platform::ProcessMemory after_warm_up;
  platform::ProcessMemory at_end;
  double wall_s = 0;
};

Result<LongRecording> record_long(const std::string& path, record::Format format, double minutes) {
  auto sink = ZOV_TRY(record::RecordSink::open(path, format, rate, kbps));
  synth::EngineLive live;
  Music music;
  const double start = steady_seconds();
  auto recorder = ZOV_TRY(player::start_recorder(std::move(sink), path, rate, 0, live));
  play_until(live, music, warm_up_minutes);
  const auto after_warm_up = platform::process_memory();
  play_until(live, music, minutes);
  const auto at_end = platform::process_memory();
  ZOV_TRY(player::stop_recorder(std::move(recorder)));
  return LongRecording{.after_warm_up = after_warm_up, .at_end = at_end, .wall_s = steady_seconds() - start};
}

Result<Figures> measure_record(Arguments arguments) {
  double minutes = default_minutes;
  if (arguments.size() > 1) {
    const auto& text = arguments[1];
    if (std::from_chars(text.data(), text.data() + text.size(), minutes).ec != std::errc{} ||
        minutes <= warm_up_minutes) {
      return fail("{}: minutes of recording, more than {}", text, warm_up_minutes);
    }
  }
  Figures figures{{"minutes", minutes}};
  for (const record::Format kind : formats) {
    const std::string_view format = record::extension(kind);
    const auto path = path::join(arguments[0], fmt::format("long.{}", format));
    (void)remove_file(path);  // a recording never replaces a file
    const auto recording = ZOV_TRY(record_long(path, kind, minutes));
    const auto& [start, end, wall] = recording;
    figures.push_back({fmt::format("{}_resident_mb_after_warm_up", format), start.resident_mb});
    figures.push_back({fmt::format("{}_resident_growth_mb", format), end.resident_mb - start.resident_mb});
    figures.push_back({fmt::format("{}_allocated_growth_mb", format), end.allocated_mb - start.allocated_mb});
    figures.push_back({fmt::format("{}_times_real_time", format), minutes * 60 / wall});
  }
  return figures;
}

const Verb verb("record", "FOLDER [MINUTES]", measure_record);

}  // namespace
}  // namespace zov::bench
