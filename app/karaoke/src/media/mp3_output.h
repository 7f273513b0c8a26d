// The music player's own stream on the system's default output, in that device's own format. The stream
// runs from the first track to the player's end and plays silence when there is nothing to play.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "media/mp3_eq.h"
#include "media/mp3_source.h"
#include "zov_base/lock_free_queue.h"
#include "zov_base/result.h"

namespace zov::synth::audio {
class AudioBackend;
class BackendStream;
}  // namespace zov::synth::audio

namespace zov::player {

// What the UI and the output's callback share; every value is a whole word without a lock.
struct Mp3Shared {
  explicit Mp3Shared(std::shared_ptr<Mp3EqSettings> eq) : eq(std::move(eq)) {}

  struct Handover {
    std::unique_ptr<Mp3Source> source;  // none plays silence
    std::uint64_t id = 0;
  };

  LockFreeQueue<Handover> incoming{8};   // sources for the callback to play, the newest last
  LockFreeQueue<Handover> outgoing{32};  // what it let go of, to be freed by the UI
  std::atomic<bool> paused{false};
  std::atomic<float> volume{0.8f};
  std::atomic<std::uint64_t> ended_id{0};  // the source that has played its last frame
  std::atomic<std::uint64_t> position_us{0};
  std::atomic<float> peak_left{0}, peak_right{0};
  std::atomic<bool> lost{false};  // the device has gone
  std::shared_ptr<Mp3EqSettings> eq;
};

class Mp3Output {
 public:
  // Opens the default output device. The error is the text to show.
  static Result<std::unique_ptr<Mp3Output>> open(synth::audio::AudioBackend& backend,
                                                 std::shared_ptr<Mp3EqSettings> eq);
  ~Mp3Output();

  std::uint32_t rate() const { return rate_; }
  Mp3Shared& shared() { return *shared_; }

  // Hands the callback a source, or none; returns its id.
  std::uint64_t install(std::unique_ptr<Mp3Source> source);
  bool ended(std::uint64_t id) const { return id != 0 && shared_->ended_id.load() == id; }
  // Frees what the callback has let go of. The UI calls it once a frame.
  void release_spent();
  // The largest levels since the last call.
  std::pair<float, float> take_peaks();

 private:
  Mp3Output() = default;

  std::shared_ptr<Mp3Shared> shared_;
  std::unique_ptr<synth::audio::BackendStream> stream_;
  std::uint32_t rate_ = 0;
  std::uint64_t next_id_ = 0;
};

}  // namespace zov::player
