#include "device/bounded_close.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>

namespace zov::synth::audio {
namespace {

using namespace std::chrono_literals;

// Stands for a device and its sound system: closing waits for the system's thread, which waits for the
// device's next signal. `answering` false is a device that stops signalling, until `answer` is called.
class StandInDevice final : public BackendStream {
 public:
  struct Signals {
    std::mutex mutex;
    std::condition_variable changed;
    bool answering = true;
    bool closed = false;

    void answer() {
      const std::lock_guard lock(mutex);
      answering = true;
      changed.notify_all();
    }
    bool wait_for_close() {
      std::unique_lock lock(mutex);
      return changed.wait_for(lock, 60s, [&] { return closed; });
    }
  };

  explicit StandInDevice(std::shared_ptr<Signals> signals) : signals_(std::move(signals)) {}
  ~StandInDevice() override {
    std::unique_lock lock(signals_->mutex);
    signals_->changed.wait(lock, [&] { return signals_->answering; });
    signals_->closed = true;
    signals_->changed.notify_all();
  }
  Result<> start() override { return {}; }
  std::uint32_t buffer_frames() const override { return 256; }

 private:
  std::shared_ptr<Signals> signals_;
};

class Counting final : public StreamCallback {
 public:
  explicit Counting(int& calls) : calls_(calls) {}
  void process(std::span<std::byte>) override { ++calls_; }

 private:
  int& calls_;
};

TEST(BoundedClose, EndsWithinItsLimitWhenTheDeviceStopsAnswering) {
  constexpr auto limit = 300ms;
  auto signals = std::make_shared<StandInDevice::Signals>();
  signals->answering = false;
  auto stream =
      with_bounded_close(std::make_unique<StandInDevice>(signals), std::make_shared<CallbackGate>(), limit);

  const auto began = std::chrono::steady_clock::now();
  stream.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - began, 10 * limit)
      << "a close without a bound never ends here";
  {
    const std::lock_guard lock(signals->mutex);
    EXPECT_FALSE(signals->closed);
  }
  signals->answer();
  EXPECT_TRUE(signals->wait_for_close()) << "the close goes on, and ends once the device answers";
}

// What is dropped is closed before the drop returns, as the next stream of the same device needs it to be.
TEST(BoundedClose, ClosesADeviceThatAnswersBeforeTheDropReturns) {
  auto signals = std::make_shared<StandInDevice::Signals>();
  with_bounded_close(std::make_unique<StandInDevice>(signals), std::make_shared<CallbackGate>()).reset();
  const std::lock_guard lock(signals->mutex);
  EXPECT_TRUE(signals->closed);
}

TEST(BoundedClose, AShutGateKeepsLateCallbacksFromThePlayer) {
  int calls = 0;
  auto gate = std::make_shared<CallbackGate>();
  const auto callback = gated(std::make_unique<Counting>(calls), gate);
  std::array<std::byte, 8> buffer;
  buffer.fill(std::byte{7});
  callback->process(buffer);
  gate->open = false;
  callback->process(buffer);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(buffer, testing::Each(std::byte{0})) << "silence, not what the buffer held";
}

}  // namespace
}  // namespace zov::synth::audio
