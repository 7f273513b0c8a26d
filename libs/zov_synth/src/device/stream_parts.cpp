/*
 * Holds the steps that the streams share: looking up a configuration, describing an opened stream,
 * and passing samples between device buffers and float blocks. FloatBlocks finds its codec once in
 * make; after that fill, silence and read all go through for_each_block, which reuses one scratch
 * buffer, so an object serves one callback at a time.
 */
#include "device/stream_parts.h"

#include <algorithm>

#include "zov_base/panic.h"
#include "zov_base/text.h"
#include "zov_synth/dsp/denormals.h"
#include "zov_synth/engine/sizes.h"

namespace zov::synth::audio {

std::string_view direction_name(Direction direction) {
  return direction == Direction::output ? "output" : "input";
}

Result<StreamConfig> default_config(const Device& device) {
  return with_context(fmt::format("query default {} config", direction_name(device.direction)),
                      device.default_config);
}

AudioStream describe(std::unique_ptr<BackendStream> stream, const Device& device, const StreamConfig& config,
                     BufferRequest buffer) {
  return {.stream = std::move(stream),
          .host = device.host,
          .device = device.name,
          .format = std::string(format_name(config.format)),
          .buffer = buffer ? fmt::format("{} fr", *buffer) : "default",
          .rate = config.rate,
          .channels = config.channels};
}

Result<FloatBlocks> FloatBlocks::make(const StreamConfig& config) {
  const auto* codec = codec_of(config.format);
  if (!codec) return fail("unsupported sample format {}", ascii_upper(format_name(config.format)));
  // At least one channel, because frames_in divides by the count.
  return FloatBlocks(*codec, std::max<std::size_t>(config.channels, 1));
}

// The scratch space is allocated here at its largest size, so no block has to allocate during a
// callback.
FloatBlocks::FloatBlocks(const SampleCodec& codec, std::size_t channels)
    : codec_(&codec), channels_(channels), scratch_(max_block_frames * channels) {}

std::size_t FloatBlocks::frames_in(std::span<const std::byte> buffer) const {
  // Whole frames only: 4096 bytes of 16-bit stereo are 1024 frames.
  return buffer.size() / (codec_->sample_size * channels_);
}

void FloatBlocks::fill(std::span<std::byte> buffer, Visit render) {
  for_each_block(buffer, [&](std::span<std::byte> bytes, std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    render(samples);
    codec_->encode(samples, bytes);
  });
}

void FloatBlocks::silence(std::span<std::byte> buffer) {
  // Goes through the codec because silence is not zero bytes in every format; unsigned samples
  // rest at mid-scale.
  fill(buffer, [](std::span<float>) {});
}

void FloatBlocks::read(std::span<std::byte> buffer, Visit take) {
  for_each_block(buffer, [&](std::span<std::byte> bytes, std::span<float> samples) {
    codec_->decode(bytes, samples);
    // The visitor gets a decoded copy, so what it changes never reaches the device's buffer.
    take(samples);
  });
}

void FloatBlocks::for_each_block(std::span<std::byte> buffer,
                                 FunctionRef<void(std::span<std::byte>, std::span<float>)> visit) {
  // Ends when no whole frame is left; a buffer of two and a half times max_block_frames takes
  // three rounds, the last one half full.
  while (const auto samples = std::min(frames_in(buffer), max_block_frames) * channels_) {
    const auto bytes = samples * codec_->sample_size;
    visit(buffer.first(bytes), std::span(scratch_).first(samples));
    buffer = buffer.subspan(bytes);
  }
}

bool run_signal_code(FunctionRef<void()> body) {
  // Set on each call, because the floating-point mode belongs to the thread and the sound system
  // chooses that.
  flush_denormals_to_zero();
  return run_guarded(std::ref(body));  // a wrapped reference never allocates
}

}  // namespace zov::synth::audio
