// The little that the streams need of a sound system, so that a test can stand in for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zov_base/result.h"
#include "zov_synth/device/sample_format.h"

namespace zov::synth::audio {

enum class Direction : std::uint8_t { output, input };

struct StreamConfig {
  std::uint32_t rate = 0;
  std::uint16_t channels = 0;
  SampleFormat format = SampleFormat::f32;
};

struct ConfigRange {
  std::uint16_t channels = 0;
  std::uint32_t min_rate = 0;
  std::uint32_t max_rate = 0;
  SampleFormat format = SampleFormat::f32;
};

// A sound card that both plays and captures is two devices.
struct Device {
  std::string name;
  std::string host;       // the sound system: "WASAPI", "JACK", ...
  std::size_t index = 0;  // the back end's own handle
  Direction direction = Direction::output;
  bool is_default = false;
  // Taken as the system's default rather than by its name: the main output then moves with the default.
  bool follows_default = false;
  // Its callbacks come on the card's own clock, so that a render slower than its buffer is a gap in the
  // sound. A stand-in that plays whenever its caller asks has no such clock, and no render of it is late.
  bool real_time = true;
  Result<StreamConfig> default_config;
  std::vector<ConfigRange> ranges;
};

// Called on the back end's threads.
class StreamCallback {
 public:
  virtual ~StreamCallback() = default;
  // Whole interleaved frames in the stream's format: to be filled for an output, to be read for an input.
  virtual void process(std::span<std::byte> buffer) = 0;
  // A gap in the sound is told with a text that has the word "underrun".
  virtual void on_error(std::string_view /*text*/) {}
};

// Dropping it ends the callbacks and frees the device.
class BackendStream {
 public:
  virtual ~BackendStream() = default;
  virtual Result<> start() = 0;
  virtual std::uint32_t buffer_frames() const = 0;
};

// A fixed size, or none for the back end's own choice.
using BufferRequest = std::optional<std::uint32_t>;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual Result<std::vector<Device>> devices(Direction direction) = 0;
  virtual Result<std::unique_ptr<BackendStream>> build(const Device& device, const StreamConfig& config,
                                                       BufferRequest buffer,
                                                       std::unique_ptr<StreamCallback> callback) = 0;
};

// The machine's sound system: WASAPI on Windows; on Linux JACK when a server runs, else PulseAudio, else
// ALSA. It keeps no state, so any thread may use it.
AudioBackend& system_backend();

}  // namespace zov::synth::audio
