// The dirt pedals: one circuit (filter, gain, clipping, tone, level) in four voicings.
#pragma once

#include "effects/inserts/effect.h"
#include "effects/inserts/shapers.h"

namespace zov::synth::inserts {

// A voicing turns the four knobs into these settings and supplies a clipping curve; Pedal runs the
// one circuit that they all share. tune() converts the settings into filter designs and linear
// gains, and tick() then filters, drives, clips, removes the offset, shapes the tone and sets the
// level. The settings are temporary, while the filters with running state live in Pedal.
struct PedalSettings {
  EqStage input;
  float drive_db = 0;
  // A voicing may fill fewer than three stages; the rest stay default stages, which leave the
  // signal alone.
  std::array<EqStage, 3> tone;
  float level_db = 0;
};

struct Overdrive {
  static PedalSettings settings(const InsertValues& values, float rate) {
    const auto [drive, tone, level, unused] = values;
    return {.input = low_cut(rate, 250),
            .drive_db = 3 * drive,
            .tone = {high_cut(rate, 1500 + 650 * tone)},
            .level_db = knob_db(level)};
  }
  static float clip(float x) { return std::tanh(x); }
};

struct Distortion {
  static PedalSettings settings(const InsertValues& values, float rate) {
    const auto [level, low, high, dist] = values;
    return {.input = low_cut(rate, 150),
            .drive_db = 10 + 3.5f * dist,
            .tone = {EqStage::low_shelf(rate, 120, 1.2f * low), EqStage::high_shelf(rate, 2500, 1.2f * high),
                     high_cut(rate, 7500)},
            .level_db = knob_db(level) - 6};
  }
  // The tanh part bends gradually and the clamp adds a hard corner at 1; together they approach
  // 0.85.
  static float clip(float x) { return 0.5f * std::tanh(x) + 0.35f * std::clamp(x, -1.0f, 1.0f); }
};

struct Fuzz {
  static PedalSettings settings(const InsertValues& values, float rate) {
    const auto [fuzz, tone, level, unused] = values;
    return {.input = low_cut(rate, 90),
            .drive_db = 15 + 4.5f * fuzz,
            .tone = {high_cut(rate, 800 + 820 * tone)},
            .level_db = knob_db(level) - 8};
  }
  // The bias clips the two half-waves at different levels.
  static float clip(float x) { return std::clamp(x + 0.25f, -1.0f, 1.0f); }
};

struct Tape {
  static PedalSettings settings(const InsertValues& values, float rate) {
    const auto [drive, warmth, tone, level_db] = values;
    // Drive 3 gives 6.6 dB into the curve and takes about 4.6 dB off the output level.
    const float drive_db = 2.2f * drive;
    // Warmth 5 is flat; 0 and 10 are 5 dB of cut and boost.
    return {.input = EqStage::low_shelf(rate, 200, warmth - 5),
            .drive_db = drive_db,
            .tone = {high_cut(rate, 3000 + 1300 * tone)},
            .level_db = level_db - 0.7f * drive_db};  // more drive saturates without getting as much louder
  }
  static float clip(float x) { return soft_clip(x, 0.1f); }
};

// Voicing needs a static settings(values, rate) and a static clip(float); both are bound at
// compile time, so the per-sample curve costs no virtual call.
template <class Voicing>
class Pedal {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto settings = Voicing::settings(values, rate);
    input_.redesign(settings.input);
    drive_ = db_to_gain(settings.drive_db);
    redesign_chain(tone_, settings.tone);
    level_ = db_to_gain(settings.level_db);
  }

  Frame tick(Frame x) {
    const Frame clipped = (drive_ * input_.tick(x)).map(Voicing::clip);
    // The blocker has to follow the clipping: Fuzz turns even silence into a constant 0.25, which
    // would otherwise reach the output.
    return level_ * tick_chain(tone_, dc_.tick(clipped));
  }

 private:
  EqStage input_;
  float drive_ = 1;
  DcBlocker dc_;
  std::array<EqStage, 3> tone_;
  float level_ = 1;
};

}  // namespace zov::synth::inserts
