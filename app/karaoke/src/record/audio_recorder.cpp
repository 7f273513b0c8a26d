/*
 * Moves sound from the engine's capture into a sink on a dedicated thread. Starting empties the
 * capture, switches it on and hands the sink to the thread, which drains and sleeps in turn until
 * the stop flag is set or a write fails. The flag and the outcome are shared by thread and
 * recorder, but the engine is held by plain reference and must outlive the thread. Stopping joins
 * the thread before it reads the outcome.
 */
#include "record/audio_recorder.h"

#include <chrono>

#include "record/capture.h"
#include "zov_base/thread.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

using namespace std::chrono_literals;

constexpr auto drain_every = 20ms;
constexpr auto last_blocks = 40ms;  // for the output's blocks that were already on their way

}  // namespace

Result<> record_until_stopped(record::RecordSink sink, const std::atomic<bool>& stop,
                              synth::EngineLive& live) {
  Result<> written;
  while (written) {
    if (stop.load()) {
      // Capture goes off before the wait, so the last drain gets the blocks already under way and
      // no later sound.
      live.capture_on.store(false);
      std::this_thread::sleep_for(last_blocks);
      if (const auto samples = take_capture_buffer(live); !samples.empty()) written = sink.write(samples);
      break;
    }
    if (const auto samples = take_capture_buffer(live); !samples.empty()) written = sink.write(samples);
    if (written) std::this_thread::sleep_for(drain_every);
  }
  live.capture_on.store(false);
  // The sink is finished after a failed write too.
  auto finished = std::move(sink).finish();
  return written ? finished : written;
}

Result<std::unique_ptr<Recorder>> start_recorder(record::RecordSink sink, std::string path,
                                                 std::uint32_t rate, double now, synth::EngineLive& live) {
  // Old samples must go before capture is switched on, or the file would begin with them.
  clear_capture_buffer(live);
  auto recorder = std::make_unique<Recorder>();
  recorder->path = std::move(path);
  recorder->rate = rate;
  recorder->live = &live;
  live.capture_on.store(true);
  auto thread = start_thread("zov-recorder", [sink = std::move(sink), stop = recorder->stop,
                                              outcome = recorder->outcome, &live]() mutable {
    const ThreadOutcome<Result<>>::Mark mark{*outcome};
    outcome->result = record_until_stopped(std::move(sink), *stop, live);
  });
  if (!thread) {
    // Without a thread the recorder's destructor returns early, so capture has to be switched off
    // here.
    live.capture_on.store(false);
    return fail_with(thread.error());
  }
  recorder->thread = std::move(*thread);
  recorder->started_at = now;
  return recorder;
}

Result<std::string> stop_recorder(std::unique_ptr<Recorder> recorder) {
  recorder->stop->store(true);
  recorder->live->capture_on.store(false);
  if (recorder->thread.joinable()) recorder->thread.join();
  auto& result = recorder->outcome->result;
  // No result at all means the thread ended before it could store one.
  if (!result) return fail(recorder_died());
  if (!*result) return fail_with(result->error());
  ZOV_TRY(check_still_there(recorder->path));
  return std::move(recorder->path);
}

Recorder::~Recorder() {
  if (!thread.joinable()) return;
  stop->store(true);
  thread.join();
  if (live) live->capture_on.store(false);
}

}  // namespace zov::player
