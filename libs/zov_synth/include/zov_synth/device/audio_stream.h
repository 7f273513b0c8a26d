// A running stream and what was granted for it. Dropping it stops the device.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zov_synth/device/audio_backend.h"

namespace zov::synth::audio {

struct AudioStream {
  std::unique_ptr<BackendStream> stream;
  std::string host;
  std::string device;
  std::string format;  // "f32"
  std::string buffer;  // "512 fr" or "default"
  std::uint32_t rate = 0;
  std::uint16_t channels = 0;
};

}  // namespace zov::synth::audio
