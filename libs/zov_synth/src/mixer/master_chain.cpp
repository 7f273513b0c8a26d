/*
 * Passes the block in place from stage to stage, and tells the enhancer which effects already run
 * as inserts.
 */
#include "mixer/master_chain.h"

namespace zov::synth {
namespace {

constexpr float max_band_db = 12;
constexpr float lowest_q = 0.3f;
constexpr float highest_q = 10;

}  // namespace

void MasterChain::set_eq(const MasterEqValues& gains_db, const MasterEqValues& qs) {
  for (std::size_t band = 0; band < eq_.size(); ++band) {
    // A NaN gain leaves the band flat; other gains are held within 12 dB either way.
    const float gain_db = std::isnan(gains_db[band]) ? 0 : bounded(gains_db[band], -max_band_db, max_band_db);
    eq_[band].redesign(
        EqStage::peak(rate_, master_eq_hz[band], gain_db, bounded(qs[band], lowest_q, highest_q)));
  }
}

void MasterChain::process(StereoSpan block) {
  run_inserts(inserts_, block);
  EqStage::run_chain(eq_, block);
  enhancer_.process(block, {.has_compressor = is_running(InsertKind::compressor),
                            .has_exciter = is_running(InsertKind::exciter),
                            .has_width = is_running(InsertKind::width)});
}

bool MasterChain::is_running(InsertKind kind) const {
  // Empty and bypassed slots do not count, so bypassing an insert changes what the enhancer is
  // told for the next block.
  return std::ranges::any_of(
      inserts_, [kind](const auto& insert) { return insert && !insert->bypass() && insert->kind() == kind; });
}

}  // namespace zov::synth
