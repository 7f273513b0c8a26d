// What channel strips, groups, stems and the master section are put together from.
#pragma once

#include <array>
#include <memory>

#include "mixer/block.h"
#include "zov_synth/effects/insert.h"
#include "zov_synth/engine/strip_eq.h"

namespace zov::synth {

// A stereo gain that glides to where it is told, so that no move of a fader clicks.
class Fader {
 public:
  // The linear gain of a fader position; the bottom of its travel is silence.
  static float gain_of(float db);

  // `glide` is the share of the remaining way that it covers in each frame.
  explicit Fader(float gain = 0, float glide = 0.0025f) : gain_(Frame::mono(gain)), glide_(glide) {}

  Frame gain() const { return gain_; }
  void close() { gain_ = {}; }
  void settle(Frame target) { gain_ = target; }
  void apply(StereoSpan block, Frame target);

 private:
  Frame gain_;
  float glide_;
};

// The strip equaliser, designed anew only after its settings have changed.
class StripEqualiser {
 public:
  void invalidate() { designed_rate_ = 0; }
  void process(StereoSpan block, const StripParams& params, float rate);

 private:
  StripEqStages stages_;
  float designed_rate_ = 0;
};

// The positions of a chain. The objects are built elsewhere and arrive apart from their settings.
template <std::size_t N>
using InsertChain = std::array<std::unique_ptr<Insert>, N>;
using Inserts = std::span<const std::unique_ptr<Insert>>;

void run_inserts(Inserts inserts, StereoSpan block);
// Only those whose settings slot is filled: an emptied slot falls silent before its object is taken away.
void run_inserts(Inserts inserts, std::span<const InsertSlot> slots, StereoSpan block);
void update_inserts(Inserts inserts, std::span<const InsertSlot> slots);

}  // namespace zov::synth
