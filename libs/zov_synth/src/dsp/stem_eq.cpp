/*
 * Turns an EQ curve into a chain of filter stages, a shelf at each end and peaks between, and
 * works out that chain's response.
 */
#include "zov_synth/dsp/stem_eq.h"

namespace zov::synth {

stemeq::Stages stemeq::design(float rate, const EqCurve& curve) {
  constexpr float peak_q = 1;
  Stages stages;
  stages.front() = EqStage::low_shelf(rate, curve.freqs.front(), curve.gains.front());
  for (std::size_t band = 1; band + 1 < stages.size(); ++band) {
    stages[band] = EqStage::peak(rate, curve.freqs[band], curve.gains[band], peak_q);
  }
  stages.back() = EqStage::high_shelf(rate, curve.freqs.back(), curve.gains.back());
  return stages;
}

float EqCurve::response_db(float rate, float freq) const {
  // Designed afresh on each call, from the clamped curve since `design` does not clamp gains.
  return chain_response_db(stemeq::design(rate, clamp()), rate, freq);
}

}  // namespace zov::synth
