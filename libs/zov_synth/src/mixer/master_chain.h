// The effects on the main pair: inserts, the 48-band equaliser, the enhancer.
#pragma once

#include "mixer/strip_parts.h"
#include "zov_synth/effects/enhancer.h"
#include "zov_synth/engine/master_eq.h"

namespace zov::synth {

class MasterChain {
 public:
  explicit MasterChain(float rate) : rate_(rate), enhancer_(rate) {}

  std::span<std::unique_ptr<Insert>> inserts() { return inserts_; }
  Enhancer& enhancer() { return enhancer_; }
  void set_eq(const MasterEqValues& gains_db, const MasterEqValues& qs);

  void process(StereoSpan block);

 private:
  bool is_running(InsertKind kind) const;

  float rate_;
  InsertChain<master_slot_count> inserts_;
  std::array<EqStage, master_eq_band_count> eq_;
  Enhancer enhancer_;
};

}  // namespace zov::synth
