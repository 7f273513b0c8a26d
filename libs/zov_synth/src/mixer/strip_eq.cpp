/*
 * Turns a strip's settings into a chain of ten filter stages, and computes the response of that
 * chain. StripEqualiser builds its stages with the same function, so a drawn curve and the sound
 * agree.
 */
#include "zov_synth/engine/strip_eq.h"

#include <numbers>

namespace zov::synth {
namespace {

// This Q gives the flattest pass band, with 3 dB of loss at the cutoff.
constexpr float butterworth_q = std::numbers::sqrt2_v<float> / 2;

// A filter turned all the way open is switched off.
constexpr float open_high_pass_hz = 20;
// StripParams::clamp lets the cutoff rise to 20000, which lies above this and so counts as open.
constexpr float open_low_pass_hz = 19999;

}  // namespace

// A filter that is switched off leaves a default stage in its place, so every stage keeps its
// position.
StripEqStages strip_eq_stages(const StripParams& strip, float rate) {
  const auto extra = [&](std::size_t band) {
    return EqStage::peak(rate, strip.eq_x_hz[band], strip.eq_x_db[band], strip.eq_x_q[band]);
  };
  return {
      strip.hpf_hz > open_high_pass_hz ? EqStage::high_pass(rate, strip.hpf_hz, butterworth_q) : EqStage(),
      EqStage::low_shelf(rate, strip.eq_low_hz, strip.eq_low_db),
      EqStage::peak(rate, strip.eq_mid_hz, strip.eq_mid_db, strip.eq_mid_q),
      EqStage::peak(rate, strip.eq_hmid_hz, strip.eq_hmid_db, strip.eq_hmid_q),
      EqStage::high_shelf(rate, strip.eq_high_hz, strip.eq_high_db),
      strip.lpf_hz < open_low_pass_hz ? EqStage::low_pass(rate, strip.lpf_hz, butterworth_q) : EqStage(),
      extra(0),
      extra(1),
      extra(2),
      extra(3),
  };
}

float strip_eq_response_db(const StripParams& strip, float rate, float freq) {
  return chain_response_db(strip_eq_stages(strip, rate), rate, freq);
}

}  // namespace zov::synth
