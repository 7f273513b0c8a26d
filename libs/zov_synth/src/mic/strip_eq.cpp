/*
 * Maps a strip's parameters to four bands, and those to filters: shelves at the ends, peaks
 * between. `response_db` uses the same `design` as the live strip, so it describes the strip's EQ
 * at that rate, but not its low cut.
 */
#include "zov_synth/mic/strip_eq.h"

namespace zov::synth {

StripEq StripEq::of(const MicStripParams& params) {
  using enum MicParam;
  return {.low = {params[low_hz], params[low_db]},
          .low_mid = {params[low_mid_hz], params[low_mid_db]},
          .high_mid = {params[high_mid_hz], params[high_mid_db]},
          .high = {params[high_hz], params[high_db]}};
}

float StripEq::response_db(const MicStripParams& params, float rate, float freq) {
  return chain_response_db(of(params).design(rate), rate, freq);
}

std::array<EqStage, 4> StripEq::design(float rate) const {
  return {EqStage::low_shelf(rate, low.freq, low.gain_db),
          EqStage::peak(rate, low_mid.freq, low_mid.gain_db, 0.9f),
          EqStage::peak(rate, high_mid.freq, high_mid.gain_db, 1),
          EqStage::high_shelf(rate, high.freq, high.gain_db)};
}

}  // namespace zov::synth
