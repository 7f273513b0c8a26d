#include "zov_synth/device/mic_stream.h"

#include "device/stream_parts.h"
#include "zov_synth/mic/mic_processor.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::synth::micin {
namespace {

using namespace audio;

// Tried in this order, from the place that the latency preset names.
constexpr std::array<BufferRequest, 5> buffer_ladder{64u, 128u, 256u, 512u, std::nullopt};

class MicCapture final : public StreamCallback {
 public:
  MicCapture(FloatBlocks blocks, std::uint32_t capture_rate, std::uint32_t engine_rate,
             const std::shared_ptr<MicShared>& shared)
      : blocks_(std::move(blocks)),
        shared_(shared),
        processor_(static_cast<float>(capture_rate), static_cast<float>(engine_rate), shared) {}

  // The stream has ended by now, so no late buffer can light a meter again.
  ~MicCapture() override { shared_->reset(); }

  void process(std::span<std::byte> buffer) override {
    shared_->callbacks.fetch_add(1, std::memory_order_relaxed);
    if (dead_) return;
    dead_ = !run_signal_code([&] {
      blocks_.read(buffer, [this](std::span<float> block) { processor_.process(block, blocks_.channels()); });
    });
  }

  // A gap only costs a moment of the voice; anything else is a device that went away.
  void on_error(std::string_view text) override {
    if (text.find("underrun") == std::string_view::npos) shared_->device_lost = true;
  }

 private:
  FloatBlocks blocks_;
  std::shared_ptr<MicShared> shared_;
  MicProcessor processor_;
  bool dead_ = false;  // after a panic, until the microphone is opened again
};

StreamConfig widest(const Device& device, const StreamConfig& own) {
  auto best = own;
  for (const auto& range : device.ranges) {
    if (range.channels <= best.channels || range.channels > MicShared::metered_inputs) continue;
    best = {.rate = std::clamp(own.rate, range.min_rate, range.max_rate),
            .channels = range.channels,
            .format = range.format};
  }
  return best;
}

}  // namespace

Result<MicStream> start(AudioBackend& backend, const DeviceName& device_name, std::uint32_t engine_rate,
                        std::shared_ptr<MicShared> shared) {
  const auto device = ZOV_TRY(find_device(backend, Direction::input, device_name));
  const auto config = widest(device, ZOV_TRY(default_config(device)));
  const auto blocks = ZOV_TRY(FloatBlocks::make(config));
  const auto out_rate = std::max(engine_rate, MicShared::lowest_rate);
  const auto build = [&](BufferRequest buffer) {
    return backend.build(device, config, buffer,
                         std::make_unique<MicCapture>(blocks, config.rate, out_rate, shared));
  };

  auto rung = mic::latency_preset(*shared);
  auto built = build(buffer_ladder[rung]);
  while (!built && rung + 1 < buffer_ladder.size()) built = build(buffer_ladder[++rung]);
  if (!built) built = build(std::nullopt);  // a device that was only just released may be free by now
  auto stream = ZOV_TRY(with_context("build input stream", std::move(built)));

  shared->start(out_rate);
  ZOV_TRY(with_context("start input stream", stream->start()));
  const auto granted = buffer_ladder[rung] ? BufferRequest(stream->buffer_frames()) : std::nullopt;
  return describe(std::move(stream), device, config, granted);
}

}  // namespace zov::synth::micin
