/*
 * Listens to the voice and, with correction on, replaces each sample with a pitch-shifted one. A
 * completed detection updates the tracker and sets the wanted shift, and the actual shift glides
 * there sample by sample. The shifter reads a short delay line, which is filled even with
 * correction off, so that switching it on finds recent sound there.
 */
#include "mic/pitch_stage.h"

#include "zov_synth/dsp/envelope.h"
#include "zov_synth/dsp/lfo.h"

namespace zov::synth {
namespace {

constexpr float window_seconds = 0.03f;
constexpr float shortest_delay = 2;  // samples

// Two heads comb the sound slightly, so a voice that is this close to its note slides back to a plain delay.
constexpr float in_tune_semitones = 0.1f;

struct Tuning {
  const TuneScale* scale = &tune_scales.front();
  int key = 0;
  float amount = 0;
};

Tuning tuning_of(const MicStripParams& params) {
  const auto scale = std::min(round_to<std::size_t>(params[MicParam::tune_scale]), tune_scales.size() - 1);
  return {&tune_scales[scale], round_to<int>(params[MicParam::tune_key]), params[MicParam::tune_amount]};
}

}  // namespace

PitchStage::PitchStage(float rate)
    : rate_(rate),
      detector_(rate),
      window_(std::round(window_seconds * rate)),
      line_(2 * saturate<std::size_t>(window_) + 16) {}

void PitchStage::process(std::span<float> voice, const MicStripParams& params) {
  const bool correcting = params[MicParam::tune_on] > 0.5f;
  // With correction off the tracker still runs, on the first scale in key 0, and the amount of 0
  // makes each new wanted shift 0.
  const auto tuning = correcting ? tuning_of(params) : Tuning{};
  // A higher `tune_speed` means a slower glide: the time is 0.004 at 0 and 0.354 at 1.
  const float glide = 1 - time_coefficient(0.35f * params[MicParam::tune_speed] + 0.004f, rate_);
  if (!correcting) correction_ = 0;

  for (float& sample : voice) {
    if (detector_.push(sample)) {
      tracker_.update(detector_.detect(), *tuning.scale, tuning.key);
      // Singing 60.4 for target 60 at amount 0.5 asks for -0.2 semitones.
      wanted_ = notes() ? tuning.amount * (static_cast<float>(notes()->target) - notes()->sung) : 0;
    }
    line_.push(sample);
    if (!correcting) continue;
    correction_ += (wanted_ - correction_) * glide;
    sample = shifted();
  }
}

float PitchStage::shifted() {
  const auto read = [this](float position) { return line_.read(position * window_ + shortest_delay); };
  heads_.advance(std::exp2(correction_ / 12), window_);
  float wet = 0;
  for (const float position : heads_.positions()) {
    // The gain is 0 at either end of the window and 1 in its middle, so a head is silent where it
    // wraps round.
    wet += (0.5f - 0.5f * std::cos(2 * pi * position)) * read(position);
  }
  // A shift of 0.05 semitones is half heads, half plain delay; from 0.1 on only the heads are
  // heard.
  const float blend = std::min(std::abs(correction_) / in_tune_semitones, 1.0f);
  return blend * wet + (1 - blend) * read(0.5f);
}

}  // namespace zov::synth
