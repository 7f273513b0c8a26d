// The end of a live-input strip: echo, doubler, reverb and pan, from mono to stereo.
#pragma once

#include <span>

#include "zov_synth/dsp/chorus.h"
#include "zov_synth/dsp/delay_line.h"
#include "zov_synth/dsp/reverb.h"
#include "zov_synth/mic/mic_params.h"

namespace zov::synth {

class VoiceAmbience {
 public:
  explicit VoiceAmbience(float rate);

  void process(std::span<const float> voice, const MicStripParams& params, std::span<Frame> out);

 private:
  float echo(float x, std::size_t delay, float feedback);

  float rate_;
  DelayLine echo_line_;
  float darkened_echo_ = 0;
  Chorus doubler_;
  Reverb reverb_;
};

}  // namespace zov::synth
