// The loudness contour of a voice: a straight attack, then exponential decay and release.
#pragma once

#include <cstdint>
#include <span>

namespace zov::synth {

// Seconds. Decay and release are the time of a fall by 100 dB.
struct EnvelopeShape {
  float delay = 0;
  float attack = 0;
  float hold = 0;
  float decay = 0;
  float sustain = 1;  // a level
  float release = 0;
};

enum class EnvelopeStage : std::uint8_t { delay, attack, hold, decay, sustain, release, finished };

class AmpEnvelope {
 public:
  AmpEnvelope() = default;
  AmpEnvelope(const EnvelopeShape& shape, float rate);

  float level() const { return level_; }
  bool finished() const { return stage_ == EnvelopeStage::finished; }

  void release();
  // A release just long enough not to click.
  void release_quickly(float rate);

  // Writes the level of each frame, and tells how many frames came before the end.
  std::size_t render(std::span<float> levels);

 private:
  // Each fills the front of `levels` for as long as its stage lasts, and tells how far that was.
  std::size_t render_stage(std::span<float> levels);
  std::size_t wait(std::span<float> levels, std::uint32_t& frames_left, EnvelopeStage next);
  std::size_t rise(std::span<float> levels);
  std::size_t fall(std::span<float> levels, float coefficient, float floor);

  EnvelopeStage stage_ = EnvelopeStage::finished;
  float level_ = 0;
  std::uint32_t delay_left_ = 0;
  std::uint32_t hold_left_ = 0;
  float attack_step_ = 0;
  float decay_coef_ = 0;
  float sustain_level_ = 0;
  float release_coef_ = 0;
};

}  // namespace zov::synth
