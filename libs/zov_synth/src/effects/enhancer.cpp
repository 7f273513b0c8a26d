/*
 * Brightens, compresses and widens a whole mix, in a gentle or a strong mode. A frame passes the
 * balance, the tone stages, the exciter, the compressor and the widening, and is then blended with
 * the dry frame by a fade. `set_mode` only redesigns the tone and notes the mode; `process` moves
 * the fade, so switching on or off makes no jump. Where an insert already does one of these tasks,
 * the enhancer holds back.
 */
#include "zov_synth/effects/enhancer.h"

#include "effects/fixed_bands.h"

namespace zov::synth {
namespace {

constexpr float fade_seconds = 0.06f;
constexpr float faded_out = 0.001f;
constexpr float attack_seconds = 0.012f;
constexpr float overlap_share = 0.3f;  // what is left of a task that an insert does too

}  // namespace

struct Enhancer::Strength {
  float bass_db, low_mid_db, presence_db, air_db;
  float exciter;
  float threshold, ratio, make_up, release_seconds;
  float widening;
  float balance_limit_db;
};

// While fading out, the gentle one holds.
const Enhancer::Strength& Enhancer::strength_of(EnhancerMode mode) {
  static constexpr Strength gentle{.bass_db = 2.5f,
                                   .low_mid_db = -3,
                                   .presence_db = 4,
                                   .air_db = 4,
                                   .exciter = 0.18f,
                                   .threshold = 0.32f,
                                   .ratio = 2.6f,
                                   .make_up = 1.35f,
                                   .release_seconds = 0.2f,
                                   .widening = 0.35f,
                                   .balance_limit_db = 4};
  static constexpr Strength strong{.bass_db = 4,
                                   .low_mid_db = -4,
                                   .presence_db = 5,
                                   .air_db = 6,
                                   .exciter = 0.3f,
                                   .threshold = 0.22f,
                                   .ratio = 3.5f,
                                   .make_up = 1.65f,
                                   .release_seconds = 0.3f,
                                   .widening = 0.6f,
                                   .balance_limit_db = 6};
  return mode == EnhancerMode::strong ? strong : gentle;
}

Enhancer::Enhancer(float rate)
    : rate_(rate),
      balance_(rate),
      exciter_band_(FixedBands::design(rate).exciter),
      side_band_(FixedBands::design(rate).side) {}

void Enhancer::set_mode(EnhancerMode mode) {
  // Switching off leaves the tone stages as they are, since they are still heard during the fade.
  if (mode != EnhancerMode::off && mode != mode_) {
    // Followers left over from earlier sound are reset only once the effect is silent; a reset in
    // the middle of a fade would be heard as a jump in level.
    if (mode_ == EnhancerMode::off && fade_ < faded_out) reset_dynamics();
    const auto& strength = strength_of(mode);
    redesign_chain(tone_, std::array{EqStage::low_shelf(rate_, 100, strength.bass_db),
                                     EqStage::peak(rate_, 300, strength.low_mid_db, 0.9f),
                                     EqStage::peak(rate_, 3200, strength.presence_db, 0.8f),
                                     EqStage::high_shelf(rate_, 11000, strength.air_db)});
  }
  mode_ = mode;
}

void Enhancer::reset_dynamics() {
  balance_.reset();
  comp_env_.value = 0;
  comp_gain_.value = 1;
}

void Enhancer::process(StereoSpan block, EnhancerOverlap overlap) {
  const bool on = mode_ != EnhancerMode::off;
  // Off and faded: the block stays dry at no cost. The exact 0 makes the next fade start from
  // nothing.
  if (!on && fade_ < faded_out) {
    fade_ = 0;
    return;
  }
  const auto& strength = strength_of(mode_);
  const float exciter = strength.exciter * (overlap.has_exciter ? overlap_share : 1);
  const float widening = strength.widening * (overlap.has_width ? overlap_share : 1);
  comp_env_.set_times(attack_seconds, strength.release_seconds, rate_);
  // The times are swapped because the gain moves against the level: it falls during the attack and
  // rises during the release.
  comp_gain_.set_times(strength.release_seconds, attack_seconds, rate_);

  const auto frames = static_cast<float>(block.size());
  const float fade_start = fade_;
  // The exponential makes the fade's pace independent of block size. At a rate of 48000, 480
  // frames close about 15 % of the gap. An empty block closes none, and the loop that divides by
  // `frames` does not run.
  fade_ += (1 - std::exp(-frames / (fade_seconds * rate_))) * ((on ? 1.0f : 0.0f) - fade_);

  for (std::size_t i = 0; i < block.size(); ++i) {
    const Frame dry = block[i];
    // Left in the block as it is, but kept from the filters and followers, where a NaN would stay
    // for good.
    if (!dry.is_finite()) continue;
    const Frame bright = excite(tick_chain(tone_, balance_.tick(dry)), exciter);
    // Worked out even when an insert compresses and the result goes unused, so that the followers
    // are up to date when that insert goes.
    const float gain = compressor_gain(bright.peak(), strength);
    const Frame wet = widen(overlap.has_compressor ? bright : bright * gain, widening);
    // A straight ramp from the last block's fade to this one's, so there is no step at the block's
    // edge.
    const float weight = fade_start + static_cast<float>(i) / frames * (fade_ - fade_start);
    block.set(i, dry + weight * (wet - dry));
  }

  balance_.end_block(block.size());
  if (on) balance_.steer(block.size(), strength.balance_limit_db);
}

Frame Enhancer::excite(Frame x, float amount) {
  // For quiet sound 0.33 and 3 nearly cancel, so the band is added at about `amount`; loud sound
  // saturates, which makes the new harmonics, and adds at most 0.33 * amount.
  return x + Frame::mono(0.33f * amount * std::tanh(3 * exciter_band_.tick(x.mid())));
}

float Enhancer::compressor_gain(float peak, const Strength& strength) {
  const float over = comp_env_.follow(peak) / strength.threshold;
  // In the strong mode, a level of 0.44 is twice the threshold of 0.22: 2^(1 / 3.5 - 1) is about
  // 0.61, and with the make-up of 1.65 the gain settles near 1.
  return strength.make_up * comp_gain_.follow(over > 1 ? std::pow(over, 1 / strength.ratio - 1) : 1);
}

Frame Enhancer::widen(Frame x, float amount) {
  // Added on the left and taken away on the right, so the sum of both, which a mono listener
  // hears, does not change.
  const float added = amount * side_band_.tick(x.side());
  return x + Frame{added, -added};
}

}  // namespace zov::synth
