/*
 * Supplies the shared parts of strips: a gliding fader, an equaliser that caches its design, and
 * loops over insert chains. Empty insert positions are skipped throughout.
 */
#include "mixer/strip_parts.h"

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float silent_db = -60;
// In single precision a glide stalls just short of its target, so the last 80 dB of the way are jumped.
constexpr float arrived_within = 1e-4f;

}  // namespace

float Fader::gain_of(float db) {
  // At -60 dB the plain conversion would still give 0.001, so the bottom is made a true zero.
  return db > silent_db ? db_to_gain(db) : 0;
}

void Fader::apply(StereoSpan block, Frame target) {
  // A fader at rest needs no glide. Otherwise, from 0 to 1 at a glide of 0.0025, the first frame
  // gets 0.0025 and the second about 0.005.
  if (gain_ == target) return scale(block, target);
  Frame gain = gain_;
  block.transform([&, glide = glide_](Frame frame) {
    gain += (target - gain) * glide;
    return frame * gain;
  });
  const bool arrived = (target - gain).peak() <= arrived_within * std::max(1.0f, target.peak());
  gain_ = arrived ? target : gain;
}

void StripEqualiser::process(StereoSpan block, const StripParams& params, float rate) {
  // A designed rate of 0 marks the design as stale. Changed settings, eq_off among them, take
  // effect in the stages only after invalidate().
  if (rate != designed_rate_) {
    redesign_chain(stages_, params.eq_off ? StripEqStages() : strip_eq_stages(params, rate));
    designed_rate_ = rate;
  }
  if (!params.eq_off) EqStage::run_chain(stages_, block);
}

void run_inserts(Inserts inserts, StereoSpan block) {
  for (const auto& insert : inserts) {
    if (insert) insert->process(block);
  }
}

void run_inserts(Inserts inserts, std::span<const InsertSlot> slots, StereoSpan block) {
  // The settings set the count, so there must be at least as many insert positions as slots.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (inserts[i] && slots[i]) inserts[i]->process(block);
  }
}

void update_inserts(Inserts inserts, std::span<const InsertSlot> slots) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (inserts[i] && slots[i]) inserts[i]->set_params(*slots[i]);
  }
}

}  // namespace zov::synth
