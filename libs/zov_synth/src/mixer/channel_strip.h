// The way of one MIDI channel or drum piece into the mix: equaliser, inserts, amp rig, fader.
// A strip that no voice has written to for a while sleeps, and costs nothing.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "mixer/strip_parts.h"

namespace zov::synth {

class ChannelStrip {
 public:
  const StripParams& params() const { return params_; }
  void update(const StripParams& params);
  // The `fx` positions, then the `rig` positions.
  std::span<std::unique_ptr<Insert>> inserts() { return inserts_; }

  // Where voices add themselves; cleared for the first one of a sub-block.
  StereoSpan input(std::size_t frames);
  // The sub-block after the equaliser and the inserts, or nothing while the strip sleeps.
  std::optional<StereoSpan> process(std::size_t frames, float rate);
  // The meter reads `gain` even when the strip is not `audible`, so a muted part can still be seen.
  void apply_fader(StereoSpan block, Frame gain, bool audible);

  Frame peak() const { return peak_; }
  void reset_peak() { peak_ = {}; }
  std::uint32_t idle_frames() const { return idle_; }

 private:
  Inserts fx_inserts() const { return std::span(inserts_).first(fx_slot_count); }
  Inserts rig_inserts() const { return std::span(inserts_).subspan(fx_slot_count); }

  bool written_ = false;
  bool has_effects_ = false;
  std::uint32_t idle_ = std::numeric_limits<std::uint32_t>::max();
  Frame peak_;
  Fader fader_;
  StripParams params_;
  StripEqualiser eq_;
  InsertChain<fx_slot_count + rig_slot_count> inserts_;
  SubBlockBuffer buffer_;
};

}  // namespace zov::synth
