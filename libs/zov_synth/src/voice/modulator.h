// What moves a voice's pitch, volume and cutoff over time: one envelope and two triangle oscillators, worked
// out every 32 frames with straight lines in between.
#pragma once

#include <array>
#include <span>

#include "mixer/block.h"
#include "voice/amp_envelope.h"
#include "zov_synth/engine/sizes.h"
#include "zov_synth/instrument/region.h"

namespace zov::synth {

inline constexpr std::size_t control_period = 32;

// A run of frames within one control period. The three values are factors.
struct ControlSpan {
  std::size_t start = 0;
  std::size_t frames = 0;
  Ramp<float> pitch;
  Ramp<float> volume;
  float cutoff = 1;
};

using ControlPlan = std::array<ControlSpan, max_sub_block_frames / control_period + 1>;

// Straight segments, unlike the loudness envelope.
class ModEnvelope {
 public:
  float advance(const Region& region, float seconds, bool released);

 private:
  void wait(float seconds, float length, EnvelopeStage next);
  void move(float change, float goal, EnvelopeStage next);

  EnvelopeStage stage_ = EnvelopeStage::delay;
  float level_ = 0;
  float waited_ = 0;
};

class Modulator {
 public:
  Modulator() = default;
  // `env_to_cutoff` is the note's own depth of the envelope on the cutoff, in cents.
  Modulator(const Region& region, float env_to_cutoff, float rate);

  // Covers the next `frames` frames; with a single span for as long as nothing has ever moved.
  std::span<const ControlSpan> plan(std::size_t frames, float mod_wheel, bool released, ControlPlan& spans);

 private:
  void begin_period(std::uint64_t frame, float mod_wheel, bool released);

  const Region* region_ = nullptr;
  float env_to_cutoff_ = 0;
  double frame_seconds_ = 0;
  std::uint64_t age_ = 0;  // frames
  bool modulated_ = false;
  ModEnvelope envelope_;
  std::size_t into_period_ = 0;
  Ramp<float> pitch_;
  Ramp<float> volume_;
  float cutoff_ = 1;
};

}  // namespace zov::synth
