// The way of one MIDI channel or drum piece into the mix: equaliser, inserts, amp rig, fader.
// A strip that no voice has written to for a while sleeps, and costs nothing.
// A sounding strip whose chain changes shape (the equaliser or an effect switched in or out, another
// effect in a slot) dips for a few milliseconds around the change, so that the change makes no click.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "mixer/strip_parts.h"

namespace zov::synth {

class ChannelStrip {
 public:
  const StripParams& params() const { return params_; }
  void update(const StripParams& params);
  // The `fx` positions, then the `rig` positions.
  std::span<std::unique_ptr<Insert>> inserts() { return inserts_; }
  // Puts `insert` at `position` (beyond the last one it is dropped); `release` takes what leaves the strip.
  void place(std::size_t position, std::unique_ptr<Insert> insert, auto release) {
    if (position >= inserts_.size()) return release(std::move(insert));
    release(std::exchange(waiting_[position], nullptr));
    if (!awake()) return release(std::exchange(inserts_[position], std::move(insert)));
    waiting_[position] = std::move(insert);
    waiting_inserts_ |= std::uint16_t(1u << position);
  }

  // Where voices add themselves; cleared for the first one of a sub-block.
  StereoSpan input(std::size_t frames);
  // The sub-block after the equaliser and the inserts, or nothing while the strip sleeps.
  std::optional<StereoSpan> process(std::size_t frames, float rate);
  // The meter reads `gain` even when the strip is not `audible`, so a muted part can still be seen.
  void apply_fader(StereoSpan block, Frame gain, bool audible);
  // While the strip is silent its fader stands where it is heading, so that the next note starts there.
  void settle_fader(Frame gain, bool audible) { fader_.settle(audible ? gain : Frame()); }

  Frame peak() const { return peak_; }
  void reset_peak() { peak_ = {}; }
  std::uint32_t idle_frames() const { return idle_; }

 private:
  Inserts fx_inserts() const { return std::span(inserts_).first(fx_slot_count); }
  Inserts rig_inserts() const { return std::span(inserts_).subspan(fx_slot_count); }
  bool awake() const;
  bool has_waiting() const { return waiting_params_ || waiting_inserts_ != 0; }
  void apply(const StripParams& params);
  // Takes in what waits for the dip.
  void switch_over();
  void run_chain(StereoSpan block, float rate);
  // Moves the dip by one frame at a time towards `to` (0 or 1) over `block`.
  void dip(StereoSpan block, float to, float rate);

  bool written_ = false;
  bool has_effects_ = false;
  std::uint32_t idle_ = std::numeric_limits<std::uint32_t>::max();
  Frame peak_;
  Fader fader_;
  StripParams params_;
  StripEqualiser eq_;
  InsertChain<fx_slot_count + rig_slot_count> inserts_;
  SubBlockBuffer buffer_;
  // What waits for the dip to reach the bottom. A position of `waiting_` whose bit is clear holds an insert
  // that has left the chain, kept until the next one comes for its place or the strip is dropped.
  std::optional<StripParams> waiting_params_;
  InsertChain<fx_slot_count + rig_slot_count> waiting_;
  std::uint16_t waiting_inserts_ = 0;
  float level_ = 1;  // of the dip: 1 while the strip sounds as set
};

}  // namespace zov::synth
