/*
 * Two wrappers share one gate. The callback wrapper looks at it on each call before passing
 * anything on, and the stream wrapper shuts it as the first step of being dropped. Then the inner
 * stream is closed in a job that owns it, while the destructor waits for the answer up to the
 * limit. Both wrappers must be given the same gate, or shutting it would not stop the callback.
 */
#include "device/bounded_close.h"

#include <algorithm>

#include "zov_base/thread.h"

namespace zov::synth::audio {
namespace {

class GatedCallback final : public StreamCallback {
 public:
  GatedCallback(std::unique_ptr<StreamCallback> callback, std::shared_ptr<CallbackGate> gate)
      : callback_(std::move(callback)), gate_(std::move(gate)) {}

  void process(std::span<std::byte> buffer) override {
    if (gate_->open.load(std::memory_order_acquire)) return callback_->process(buffer);
    // Written even when the gate is shut, so that the device does not play what the buffer held
    // before.
    std::ranges::fill(buffer, std::byte{0});
  }
  void on_error(std::string_view text) override {
    if (gate_->open.load(std::memory_order_acquire)) callback_->on_error(text);
  }

 private:
  std::unique_ptr<StreamCallback> callback_;
  // Shared, since a close that outlasts the limit can still bring calls here after the
  // BoundedStream has gone.
  std::shared_ptr<CallbackGate> gate_;
};

class BoundedStream final : public BackendStream {
 public:
  BoundedStream(std::unique_ptr<BackendStream> stream, std::shared_ptr<CallbackGate> gate,
                std::chrono::milliseconds limit)
      : stream_(std::move(stream)), gate_(std::move(gate)), limit_(limit) {}

  ~BoundedStream() override {
    gate_->open.store(false, std::memory_order_release);
    // The job takes the stream by move, so nothing in it refers to this object, which may be gone
    // before the close ends.
    const auto closed = start_job("stream-close", [stream = std::move(stream_)]() mutable {
      stream.reset();
      return true;
    });
    // Past the limit the device is taken for lost, and its close goes on alone.
    (void)closed.recv_for(limit_);
  }

  Result<> start() override { return stream_->start(); }
  std::uint32_t buffer_frames() const override { return stream_->buffer_frames(); }

 private:
  std::unique_ptr<BackendStream> stream_;
  std::shared_ptr<CallbackGate> gate_;
  std::chrono::milliseconds limit_;
};

}  // namespace

std::unique_ptr<StreamCallback> gated(std::unique_ptr<StreamCallback> callback,
                                      std::shared_ptr<CallbackGate> gate) {
  return std::make_unique<GatedCallback>(std::move(callback), std::move(gate));
}

std::unique_ptr<BackendStream> with_bounded_close(std::unique_ptr<BackendStream> stream,
                                                  std::shared_ptr<CallbackGate> gate,
                                                  std::chrono::milliseconds limit) {
  return std::make_unique<BoundedStream>(std::move(stream), std::move(gate), limit);
}

}  // namespace zov::synth::audio
