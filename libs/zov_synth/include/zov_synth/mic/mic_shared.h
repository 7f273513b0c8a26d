// Where the capture thread, the render thread and the user interface meet over the live inputs.
// Every value stands alone: a block may see some parameters of an edit before others.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "zov_base/ring.h"
#include "zov_synth/dsp/stereo.h"
#include "zov_synth/mic/mic_params.h"

namespace zov::synth {

inline constexpr float no_note = -1;

// What the tap ring receives of the instrument strip.
enum class TapMode : std::uint8_t { off, raw, processed };

// An outside effect in front of the instrument strip. It runs on the capture thread.
class MicHook {
 public:
  virtual ~MicHook() = default;
  virtual void process(StereoSpan block) = 0;
};

struct MicShared {
  static constexpr std::size_t metered_inputs = 32;
  static constexpr std::uint32_t lowest_rate = 8000;

  MicShared();

  float param(std::size_t strip, MicParam which) const;
  // Holds the value to its range; one that is not finite stores the minimum.
  void set_param(std::size_t strip, MicParam which, float value);
  void set_hook(std::unique_ptr<MicHook> replacement);

  // Around the life of a capture stream.
  void start(std::uint32_t engine_rate);
  void reset();

  std::atomic<bool> running = false;
  std::atomic<std::uint32_t> in_rate = 48000;
  std::atomic<std::uint32_t> out_rate = 48000;
  std::array<std::array<std::atomic<float>, mic_param_count>, mic_strip_count> strips;

  // Written by the capture thread.
  Ring<Frame> voice{32768};  // both strips, at the engine's rate
  std::array<std::atomic<float>, mic_strip_count> strip_meters{};
  std::array<std::atomic<float>, metered_inputs> input_meters{};
  std::atomic<float> sung_note = no_note;  // fractional MIDI note
  std::atomic<float> target_note = no_note;
  std::atomic<bool> device_lost = false;  // the capture device told of an end other than a gap
  // Buffers captured, never reset: a device that stops answering tells nothing, and only this stands still.
  std::atomic<std::uint64_t> callbacks = 0;

  // The render thread's jitter buffer.
  std::atomic<bool> primed = false;
  std::atomic<std::uint32_t> target_fill = 0;  // frames
  std::atomic<std::uint32_t> good_blocks = 0;
  std::atomic<float> latency_ms = 0;

  std::atomic<TapMode> tap_mode = TapMode::off;
  Ring<Frame> tap{1048576};  // at the capture rate
  std::atomic<std::uint32_t> tap_overflows = 0;

  std::atomic<bool> hook_on = false;
  std::mutex hook_lock;  // the capture thread only ever tries it
  std::unique_ptr<MicHook> hook;
};

namespace mic {

// Render thread: adds the live inputs to `block`, through a jitter buffer that finds its own depth.
void process(MicShared& shared, StereoSpan block, float gain);

MicStripParams preset_values(const MicShared& shared, std::size_t strip);

// The voice strip's latency setting as 0, 1 or 2.
std::size_t latency_preset(const MicShared& shared);

}  // namespace mic

}  // namespace zov::synth
