// The way of one audio stem into the mix: equaliser, compressor, inserts, fader.
#pragma once

#include "mixer/strip_parts.h"
#include "zov_synth/dsp/envelope.h"
#include "zov_synth/dsp/stem_eq.h"

namespace zov::synth {

class StemStrip {
 public:
  void set_gain(float gain, bool mute);
  void set_pan(float pan, bool solo);
  void set_eq(const EqCurve& curve, float rate);
  void set_fx(const StemFx& fx);
  // The `chain` positions, then the `rig` positions.
  std::span<std::unique_ptr<Insert>> inserts() { return inserts_; }

  bool muted() const { return mute_; }
  bool solo() const { return solo_; }
  bool is_heard() const;
  float reverb_send() const { return fx_.on ? fx_.reverb : 0; }

  // False once a silenced stem has faded out; it then need not even be read.
  bool stays_open(bool any_solo);
  void equalise(StereoSpan block) { EqStage::run_chain(eq_, block); }
  void run_effects(StereoSpan block, float rate);
  void apply_fader(StereoSpan block, bool any_solo, float level);

 private:
  static constexpr float fader_glide = 0.002f;

  float target_gain(bool any_solo) const { return mute_ || (any_solo && !solo_) ? 0 : gain_; }
  void compress(StereoSpan block, float rate);
  void scrub_frames(StereoSpan block);

  float gain_ = 1;
  float pan_ = 0;
  bool mute_ = false;
  bool solo_ = false;
  StemFx fx_;
  stemeq::Stages eq_;
  Follower envelope_;
  InsertChain<stem_chain_slot_count + rig_slot_count> inserts_;
  Fader fader_{0, fader_glide};
};

}  // namespace zov::synth
