// The metronome on a sound card of its own.
#pragma once

#include "zov_synth/device/audio_stream.h"
#include "zov_synth/engine/clips.h"

namespace zov::synth::audio {

// Plays what the engine writes into `queue` from now on, converted from `engine_rate` to the device's rate.
// The queue has one reader: drop the previous click stream first.
Result<AudioStream> start_click_stream(AudioBackend& backend, const std::string& device,
                                       std::uint32_t engine_rate, std::shared_ptr<ClickQueue> queue);

}  // namespace zov::synth::audio
