// The sum of one family of instruments, with an equaliser, inserts and a fader of its own.
#pragma once

#include "mixer/strip_parts.h"

namespace zov::synth {

class GroupStrip {
 public:
  void update(const GroupParams& params);
  std::span<std::unique_ptr<Insert>> inserts() { return inserts_; }

  // Where channel strips add themselves. The caller clears it for each sub-block.
  StereoSpan input(std::size_t frames) { return buffer_.first(frames); }
  // A muted bus is silent as a whole: the reverb and chorus sends of the strips it gathers close with it, at
  // the pace of its fader. Moved on once a sub-block, before the strips are mixed.
  void advance_send_gate(std::size_t frames);
  // How far the sends are open over the current sub-block.
  Ramp<float> send_gate() const { return send_gate_; }
  // Runs the equaliser and the inserts, in place.
  StereoSpan process(std::size_t frames, float rate);
  void fade_into(StereoSpan bus);

  Frame peak() const { return peak_; }
  void reset_peak() { peak_ = {}; }

 private:
  GroupParams params_;
  StripEqualiser eq_;
  InsertChain<fx_slot_count> inserts_;
  Fader fader_{1};
  Ramp<float> send_gate_;
  Frame peak_;
  SubBlockBuffer buffer_;
};

}  // namespace zov::synth
