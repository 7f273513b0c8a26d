// What the output, click and microphone streams are all made of.
#pragma once

#include "error_context.h"
#include "zov_base/function_ref.h"
#include "zov_synth/device/audio_stream.h"

namespace zov::synth::audio {

std::string_view direction_name(Direction direction);
Result<StreamConfig> default_config(const Device& device);

// `buffer` is what the handle shows.
AudioStream describe(std::unique_ptr<BackendStream> stream, const Device& device, const StreamConfig& config,
                     BufferRequest buffer);

// Lets a callback work on interleaved floats, in blocks of a bounded size, whatever the device's format.
class FloatBlocks {
 public:
  using Visit = FunctionRef<void(std::span<float>)>;

  static Result<FloatBlocks> make(const StreamConfig& config);

  std::size_t channels() const { return channels_; }
  std::size_t frames_in(std::span<const std::byte> buffer) const;

  // Each block starts out silent.
  void fill(std::span<std::byte> buffer, Visit render);
  void silence(std::span<std::byte> buffer);
  void read(std::span<std::byte> buffer, Visit take);

 private:
  FloatBlocks(const SampleCodec& codec, std::size_t channels);
  void for_each_block(std::span<std::byte> buffer,
                      FunctionRef<void(std::span<std::byte>, std::span<float>)> visit);

  const SampleCodec* codec_;
  std::size_t channels_;
  std::vector<float> scratch_;
};

// Runs signal code on a device's thread, where a panic must not unwind into the sound system.
// False when it panicked.
bool run_signal_code(FunctionRef<void()> body);

}  // namespace zov::synth::audio
