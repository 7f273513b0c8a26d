// The main output: a fresh engine, rendered from the device's callback.
#pragma once

#include "zov_synth/device/audio_stream.h"
#include "zov_synth/device/devices.h"
#include "zov_synth/engine/engine_link.h"

namespace zov::synth::audio {

struct OutputRequest {
  DeviceName device;
  std::uint32_t preferred_rate = 0;       // 0: the device's own
  BufferRequest buffer_frames;            // given up when the device refuses it
  std::optional<std::uint16_t> channels;  // at least this many, when the device has them
};

// The buffer that a level of the "steady sound" setting asks for.
constexpr BufferRequest steady_buffer_frames(unsigned level) {
  if (level == 0) return std::nullopt;
  return level == 1 ? 1024 : 2048;
}

// On success the stream is playing. Its health shows in the link's `EngineLive`.
Result<AudioStream> start_output(AudioBackend& backend, const OutputRequest& request, const EngineLink& link);

}  // namespace zov::synth::audio
