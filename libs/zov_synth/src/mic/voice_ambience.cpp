/*
 * Turns the mono voice into stereo. The voice and its echo are panned, while the doubler and the
 * reverb are added beside them without pan. The settings are worked out once per block, and the
 * echo runs for each sample because both the panned sum and the reverb use its repeat.
 */
#include "mic/voice_ambience.h"

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float longest_echo_seconds = mic_param_specs[static_cast<std::size_t>(MicParam::echo_time)].max;
constexpr float echo_brightness = 0.45f;  // of the low-pass in the feedback path
constexpr float echo_into_reverb = 0.6f;
constexpr float inaudible = 0.005f;

// Constant power, with unity on both sides in the middle.
Frame pan_gains(float pan) {
  // Pan -1 gives angle 0 and gains of 1.41 and 0; pan 0 gives a quarter of pi and 1 on both sides.
  const float angle = (pan + 1) * pi / 4;
  return std::numbers::sqrt2_v<float> * Frame{std::cos(angle), std::sin(angle)};
}

}  // namespace

VoiceAmbience::VoiceAmbience(float rate)
    : rate_(rate),
      echo_line_(saturate<std::size_t>(longest_echo_seconds * rate) + 1),
      doubler_(rate),
      reverb_(rate) {}

void VoiceAmbience::process(std::span<const float> voice, const MicStripParams& params,
                            std::span<Frame> out) {
  // At least one sample, because `echo` reads at `delay - 1`, which would wrap for 0.
  const auto delay = std::max<std::size_t>(saturate<std::size_t>(params[MicParam::echo_time] * rate_), 1);
  const Frame pan = pan_gains(params[MicParam::pan]);
  const float doubler = params[MicParam::doubler];
  const float reverb = params[MicParam::reverb];
  doubler_.tune({.rate_hz = 0.9f, .depth_ms = 7, .delay_ms = 12, .wet = doubler});
  reverb_.tune({.room = params[MicParam::room], .damping = 0.5f, .width = 1, .wet = 0.6f * reverb});

  for (std::size_t i = 0; i < voice.size(); ++i) {
    const float x = voice[i];
    const float repeat = echo(x, delay, params[MicParam::echo_feedback]);
    out[i] = pan * (x + repeat * params[MicParam::echo]);
    // Below the threshold the effect is not ticked at all, which spares its cost.
    if (doubler > inaudible) out[i] += doubler_.tick(Frame::mono(x));
    if (reverb > inaudible) out[i] += reverb_.tick(Frame::mono(x + echo_into_reverb * repeat));
  }
}

float VoiceAmbience::echo(float x, std::size_t delay, float feedback) {
  const float repeat = echo_line_.at(delay - 1);  // `x` is not pushed yet
  // The low-pass sits only in the feedback path, so the first repeat comes back as bright as the
  // voice and each later one is duller.
  darkened_echo_ += (repeat - darkened_echo_) * echo_brightness;
  echo_line_.push(x + darkened_echo_ * feedback);
  return repeat;
}

}  // namespace zov::synth
