// The capture stream that feeds the microphone chain.
#pragma once

#include "zov_synth/device/audio_stream.h"
#include "zov_synth/device/devices.h"

namespace zov::synth {

struct MicShared;

// Dropping it also puts `MicShared` to rest, so drop the old one before starting another.
using MicStream = audio::AudioStream;

namespace micin {

// Opens the device with as many channels as it offers, up to 32, and with the smallest buffer that it grants
// for the latency setting. On success capture is running.
Result<MicStream> start(audio::AudioBackend& backend, const audio::DeviceName& device,
                        std::uint32_t engine_rate, std::shared_ptr<MicShared> shared);

}  // namespace micin

}  // namespace zov::synth
