// The master bus's one-switch finish: a tone curve, an automatic bass and treble balance, an exciter,
// a gentle compressor and wider sides. It fades in and out.
#pragma once

#include <array>
#include <cstdint>

#include "zov_synth/dsp/envelope.h"
#include "zov_synth/dsp/eq_stage.h"
#include "zov_synth/effects/tonal_balance.h"

namespace zov::synth {

enum class EnhancerMode : std::uint8_t { off, gentle, strong };

// The mode of a stored number; an unknown one is off.
constexpr EnhancerMode enhancer_mode(unsigned number) {
  return number <= 2 ? static_cast<EnhancerMode>(number) : EnhancerMode::off;
}

// The tasks that a master insert already does, and from which the enhancer steps back.
struct EnhancerOverlap {
  bool has_compressor = false;
  bool has_exciter = false;
  bool has_width = false;
};

class Enhancer {
 public:
  explicit Enhancer(float rate);

  void set_mode(EnhancerMode mode);
  // Forgets what it has learnt of the last song.
  void reset_dynamics();
  void process(StereoSpan block, EnhancerOverlap overlap = {});

 private:
  struct Strength;
  static const Strength& strength_of(EnhancerMode mode);

  Frame excite(Frame x, float amount);
  float compressor_gain(float peak, const Strength& strength);
  Frame widen(Frame x, float amount);

  float rate_;
  EnhancerMode mode_ = EnhancerMode::off;
  float fade_ = 0;  // the weight of the processed signal
  TonalBalance balance_;
  std::array<EqStage, 4> tone_;
  EqStage exciter_band_;
  EqStage side_band_;
  Follower comp_env_;
  Follower comp_gain_{.value = 1};
};

}  // namespace zov::synth
