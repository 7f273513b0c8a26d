// The voice strip's pitch stage. It always listens; with correction on it also pulls the voice to the scale.
#pragma once

#include <span>

#include "dsp/moving_heads.h"
#include "mic/note_tracker.h"
#include "mic/pitch_detector.h"
#include "zov_synth/dsp/delay_line.h"
#include "zov_synth/mic/mic_params.h"

namespace zov::synth {

class PitchStage {
 public:
  explicit PitchStage(float rate);

  void process(std::span<float> voice, const MicStripParams& params);
  const std::optional<NoteTracker::Notes>& notes() const { return tracker_.notes(); }

 private:
  float shifted();

  float rate_;
  PitchDetector detector_;
  NoteTracker tracker_;
  float wanted_ = 0;  // semitones
  float correction_ = 0;
  float window_;  // samples
  DelayLine line_;
  MovingHeads heads_;
};

}  // namespace zov::synth
