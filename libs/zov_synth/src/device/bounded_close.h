// A stream whose close the player never waits for past a limit. A device that stops answering can hold its
// sound system's thread in a wait without end, and closing the stream waits for that thread.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "zov_synth/device/audio_backend.h"

namespace zov::synth::audio {

inline constexpr std::chrono::milliseconds close_limit{2000};

// Shut once the stream is being closed: a callback that the sound system makes after that, from a thread that
// was held up and let go late, reaches nothing of the player's, as the engine's command queue, which the next
// stream's engine takes from.
struct CallbackGate {
  std::atomic<bool> open = true;
};

std::unique_ptr<StreamCallback> gated(std::unique_ptr<StreamCallback> callback,
                                      std::shared_ptr<CallbackGate> gate);

// Dropping the result closes the stream on a thread of its own, and waits for that at most `limit`. A close
// that takes longer goes on with no one waiting for it, and owns the stream and its callback.
std::unique_ptr<BackendStream> with_bounded_close(std::unique_ptr<BackendStream> stream,
                                                  std::shared_ptr<CallbackGate> gate,
                                                  std::chrono::milliseconds limit = close_limit);

}  // namespace zov::synth::audio
