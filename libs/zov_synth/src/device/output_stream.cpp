/*
 * Opens and starts the main output, giving up as little of the request as the device forces it to.
 * start_output lists candidate configurations from most to least wanted and stops at the first
 * that opens. For each one Opener builds a renderer, hands it to the backend and starts the
 * stream, trying again with the default buffer if the build fails at the requested size.
 */
#include "zov_synth/device/output_stream.h"

#include <algorithm>

#include "device/output_renderer.h"

namespace zov::synth::audio {
namespace {

enum class Tie { first, prefer_float };

// The device's narrowest range that has these channels at this rate.
std::optional<StreamConfig> narrowest(const Device& device, std::uint32_t rate, std::uint16_t channels,
                                      Tie tie) {
  // Pairs compare channels first, and false sorts before true, so float only decides between
  // ranges equally wide. With Tie::first the second part is always false and the earliest range
  // listed wins.
  const auto cost = [tie](const ConfigRange& range) {
    return std::pair(range.channels, tie == Tie::prefer_float && range.format != SampleFormat::f32);
  };
  const ConfigRange* best = nullptr;
  for (const auto& range : device.ranges) {
    const bool fits = range.channels >= channels && range.min_rate <= rate && rate <= range.max_rate;
    if (fits && (!best || cost(range) < cost(*best))) best = &range;
  }
  if (!best) return std::nullopt;
  return StreamConfig{.rate = rate, .channels = best->channels, .format = best->format};
}

// From all that was asked for down to the device's own configuration.
std::vector<StreamConfig> candidates(const Device& device, const StreamConfig& own,
                                     const OutputRequest& request) {
  // Never below the device's own count. With 2 channels at 48000 Hz of its own and 6 at 44100 Hz
  // requested, the order is 6 at 44100, 6 at 48000, then 2 at 48000, leaving out what no range
  // offers.
  const auto channels = std::max(own.channels, request.channels.value_or(0));
  std::vector<StreamConfig> configs;
  if (request.preferred_rate != 0 && request.preferred_rate != own.rate) {
    if (const auto found = narrowest(device, request.preferred_rate, channels, Tie::prefer_float)) {
      configs.push_back(*found);
    }
  }
  if (channels > own.channels) {
    if (const auto found = narrowest(device, own.rate, channels, Tie::first)) configs.push_back(*found);
  }
  configs.push_back(own);
  return configs;
}

struct Opener {
  AudioBackend& backend;
  const Device& device;
  const EngineLink& link;

  Result<std::unique_ptr<BackendStream>> build(const StreamConfig& config, BufferRequest buffer) const {
    auto blocks = ZOV_TRY(FloatBlocks::make(config));
    // The backend takes the renderer over, so every attempt needs a new one, with an engine made
    // for this rate.
    auto renderer = std::make_unique<OutputRenderer>(std::move(blocks), config.rate, link, device.real_time);
    return with_context("build output stream", backend.build(device, config, buffer, std::move(renderer)));
  }

  Result<AudioStream> open(const StreamConfig& config, BufferRequest buffer) const {
    auto built = build(config, buffer);
    if (!built && buffer) {
      // Keeps the first error in the text, so a second failure reports both.
      built =
          with_context(built.error().message + "; retry with default buffer", build(config, std::nullopt));
    }
    auto stream = ZOV_TRY(std::move(built));
    ZOV_TRY(with_context("start audio stream", stream->start()));
    // Read before the stream is moved into describe.
    const auto granted = stream->buffer_frames();
    return describe(std::move(stream), device, config, granted);
  }
};

}  // namespace

Result<AudioStream> start_output(AudioBackend& backend, const OutputRequest& request,
                                 const EngineLink& link) {
  const auto device = ZOV_TRY(find_output(backend, request.device));
  const auto own = ZOV_TRY(default_config(device));
  const Opener opener{backend, device, link};
  Result<AudioStream> stream = fail("no usable output setting");
  for (const auto& config : candidates(device, own, request)) {
    stream = opener.open(config, request.buffer_frames);
    if (stream) break;
  }
  // When all fail, this holds the error of the last candidate, the device's own configuration.
  return stream;
}

}  // namespace zov::synth::audio
