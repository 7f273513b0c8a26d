/*
 * Opens an output device in its default configuration and plays on it the mono samples of a shared
 * queue. Each period the device asks for a buffer, which is rendered in float blocks, and each
 * frame pulls from the rate converter, which draws on the queue as it needs samples.
 */
#include "zov_synth/device/click_stream.h"

#include "device/stream_parts.h"
#include "dsp/rate_converter.h"
#include "zov_synth/device/devices.h"

namespace zov::synth::audio {
namespace {

class ClickPlayer final : public StreamCallback {
 public:
  ClickPlayer(FloatBlocks blocks, RateConverter converter, std::shared_ptr<ClickQueue> queue)
      : blocks_(std::move(blocks)), converter_(converter), queue_(std::move(queue)) {
    // Samples already waiting would delay all that come after them, so playing begins with an
    // empty queue.
    drop_backlog();
  }

  void process(std::span<std::byte> buffer) override {
    // The two cards' clocks drift apart. A full queue would keep the click late for good.
    if (queue_->room() == 0) drop_backlog();
    blocks_.fill(buffer, [this](std::span<float> block) { render(block); });
  }

 private:
  void drop_backlog() { queue_->skip(queue_->size()); }

  Frame next_queued() {
    // Starts at 0, so that a read that brings nothing gives silence.
    float sample = 0;
    queue_->read({&sample, 1});
    return Frame::mono(sample);
  }

  void render(std::span<float> block) {
    // With 6 channels, each frame writes samples 0 and 1, leaves the other four alone, and moves
    // on by 6; a mono device gets its one channel.
    const auto sounding_channels = std::min<std::size_t>(blocks_.channels(), 2);
    for (std::size_t at = 0; at < block.size(); at += blocks_.channels()) {
      // One pull serves the whole frame. A pull for each channel would use up the queue twice as
      // fast on a stereo device.
      std::fill_n(&block[at], sounding_channels, converter_.pull([this] { return next_queued(); }).left);
    }
  }

  FloatBlocks blocks_;
  RateConverter converter_;
  std::shared_ptr<ClickQueue> queue_;
};

}  // namespace

Result<AudioStream> start_click_stream(AudioBackend& backend, const std::string& device_name,
                                       std::uint32_t engine_rate, std::shared_ptr<ClickQueue> queue) {
  const auto device = ZOV_TRY(find_device(backend, Direction::output, device_name));
  const auto config = ZOV_TRY(default_config(device));
  auto blocks = ZOV_TRY(FloatBlocks::make(config));
  auto player = std::make_unique<ClickPlayer>(std::move(blocks), RateConverter(engine_rate, config.rate),
                                              std::move(queue));
  auto stream = ZOV_TRY(
      with_context("build click stream", backend.build(device, config, std::nullopt, std::move(player))));
  ZOV_TRY(with_context("start click stream", stream->start()));
  return describe(std::move(stream), device, config, std::nullopt);
}

}  // namespace zov::synth::audio
