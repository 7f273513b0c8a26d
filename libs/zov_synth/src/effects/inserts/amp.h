// A guitar or bass amplifier: one or two clipping stages into a tone stack.
#pragma once

#include "effects/inserts/effect.h"
#include "effects/inserts/shapers.h"

namespace zov::synth::inserts {

// Four knobs are combined with a model's fixed voicing in tune(), and tick() sends each frame
// through an input low cut, one or two asymmetric clipping stages, a DC blocker and the tone
// stack. The order matters: bass is cut ahead of the clipping, and the offset that the curves
// leave is removed before the tone stack. Later tune() calls change the design of the filters
// while their running state carries on.
struct AmpModel {
  float low_cut_hz;
  float base_gain_db;
  float db_per_gain_step;
  bool two_stages;
  float asymmetry;
  float mid_hz;
  float mid_db;
  float high_cut_hz;
  float level_db;
};

// clang-format off
//                                   low cut  base  step  two    asym.  mid        high cut  level
inline constexpr AmpModel clean_amp  {80,      0,   2.5f, false, 0,      700,  0,  9000,      -2};
inline constexpr AmpModel crunch_amp {100,     8,   3.5f, true,  0.15f,  800,  3,  6500,      -8};
inline constexpr AmpModel lead_amp   {120,    16,   4,    true,  0.25f, 1000,  4,  5500,     -12};
inline constexpr AmpModel bass_amp   {35,      0,   3,    false, 0.1f,   500, -3,  5000,      -2};
// clang-format on

class Amp {
 public:
  explicit Amp(const AmpModel& model) : model_(model) {}

  void tune(const InsertValues& values, float rate) {
    const auto [gain, bass, treble, volume] = values;
    const float total_gain = db_to_gain(model_.base_gain_db + model_.db_per_gain_step * gain);
    // Stages in series multiply, so each of two gets the square root of the total: crunch_amp at
    // gain 6 has 8 + 3.5 * 6 = 29 dB, or 14.5 dB per stage.
    stage_gain_ = model_.two_stages ? std::sqrt(total_gain) : total_gain;
    // Volume 5 gives the model's own level, and each step is 3 dB.
    level_ = db_to_gain(model_.level_db + 3 * (volume - 5));
    input_.redesign(low_cut(rate, model_.low_cut_hz));
    coupling_.redesign(low_cut(rate, 160));
    redesign_chain(tone_stack_, std::array{EqStage::low_shelf(rate, 150, knob_db(bass)),
                                           EqStage::peak(rate, model_.mid_hz, model_.mid_db, 0.8f),
                                           EqStage::high_shelf(rate, 3000, knob_db(treble)),
                                           high_cut(rate, model_.high_cut_hz)});
  }

  Frame tick(Frame x) {
    x = soft_clip(stage_gain_ * input_.tick(x), model_.asymmetry);
    // The coupling filter takes out the offset of the first stage, so that the second does not
    // clip around a shifted centre.
    if (model_.two_stages) x = soft_clip(0.7f * stage_gain_ * coupling_.tick(x), model_.asymmetry);
    return level_ * tick_chain(tone_stack_, dc_.tick(x));
  }

 private:
  AmpModel model_;
  float stage_gain_ = 1;
  float level_ = 1;
  EqStage input_;
  EqStage coupling_;
  DcBlocker dc_;
  std::array<EqStage, 4> tone_stack_;
};

}  // namespace zov::synth::inserts
