// One live-input strip: gain, gate, low cut, EQ, auto level, compressor, pitch (voice strip only), ambience.
#pragma once

#include "mic/pitch_stage.h"
#include "mic/voice_ambience.h"
#include "mic/voice_dynamics.h"
#include "zov_synth/mic/strip_eq.h"

namespace zov::synth {

class MicStrip {
 public:
  MicStrip(float rate, std::size_t strip);

  // Leaves in `mono` the signal as it is before the ambience, which is what the strip's meter shows.
  void process(std::span<float> mono, const MicStripParams& params, std::span<Frame> out);
  std::optional<NoteTracker::Notes> notes() const { return pitch_ ? pitch_->notes() : std::nullopt; }

 private:
  void tune(const MicStripParams& params);

  float rate_;
  float input_gain_ = 1;
  VoiceGate gate_;
  EqStage low_cut_;
  StripEq designed_for_;
  std::array<EqStage, 4> eq_;
  AutoLevel auto_level_;
  VoiceCompressor compressor_;
  std::optional<PitchStage> pitch_;
  VoiceAmbience ambience_;
};

}  // namespace zov::synth
