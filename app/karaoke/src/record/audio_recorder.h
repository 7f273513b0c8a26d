// The show recorder: what the engine sends to the speakers, into a FLAC, WAV or MP3 file, written on the
// thread "zov-recorder" that empties the engine's capture every 20 ms.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "record/thread_outcome.h"
#include "zov_base/result.h"
#include "zov_record/record_sink.h"

namespace zov::synth {
struct EngineLive;
}

namespace zov::player {

struct Recorder {
  // Opens nothing: `start_recorder` does.
  Recorder() = default;
  Recorder(Recorder&&) = delete;
  // Stops and joins the thread; its outcome is dropped.
  ~Recorder();

  std::string path;
  double started_at = 0;   // on the UI clock
  std::uint32_t rate = 0;  // of the engine, when it started
  std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<ThreadOutcome<Result<>>> outcome = std::make_shared<ThreadOutcome<Result<>>>();
  synth::EngineLive* live = nullptr;
  std::jthread thread;
};

// Takes over the sink and starts the thread; the capture is emptied and switched on first.
Result<std::unique_ptr<Recorder>> start_recorder(record::RecordSink sink, std::string path,
                                                 std::uint32_t rate, double now, synth::EngineLive& live);

// Stops the capture, waits for the thread to write what is left and finish the file, and gives the saved
// file or what went wrong.
Result<std::string> stop_recorder(std::unique_ptr<Recorder> recorder);

// The thread's body: drains the capture into the sink until the stop flag is set, then finishes the file.
// The first write error wins over a finish error.
Result<> record_until_stopped(record::RecordSink sink, const std::atomic<bool>& stop,
                              synth::EngineLive& live);

}  // namespace zov::player
