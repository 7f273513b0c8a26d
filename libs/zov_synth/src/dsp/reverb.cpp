/*
 * Adds a reverb tail to the output, wet signal alone. The input is summed to mono and fed to two
 * tanks, whose loops differ in length so that the sides do not sound alike. In a tank the combs
 * run side by side and build the echoes, then the allpasses run in a row and blur them. Settings
 * are taken once a block, and the loops keep ringing between blocks.
 */
#include "zov_synth/dsp/reverb.h"

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

// Loop lengths in samples at the reference rate.
constexpr float reference_rate = 44100;
constexpr std::array comb_tunings{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array allpass_tunings{556, 441, 341, 225};
constexpr int stereo_spread = 23;  // the right side's loops are this much longer

constexpr float input_gain = 0.015f;
constexpr float output_gain = 3;
constexpr float allpass_feedback = 0.5f;

std::vector<float> silent_loop(int tuning, float rate) {
  // Scaled so that a loop lasts as long at any rate: 1116 samples at 44100 become about 1215 at
  // 48000. At least one sample is kept, as `replace_oldest` writes without a check.
  const float length = static_cast<float>(tuning) * (rate / reference_rate);
  return std::vector<float>(std::max(saturate<int>(length), 1));
}

}  // namespace

// The slot written becomes the newest and the index moves to the next oldest, so an echo must be
// read before this call.
inline void Reverb::Loop::replace_oldest(float sample) {
  samples[index] = sample;
  if (++index == samples.size()) index = 0;
}

Reverb::Tank::Tank(float rate, int spread) {
  for (std::size_t i = 0; i < combs.size(); ++i)
    combs[i].samples = silent_loop(comb_tunings[i] + spread, rate);
  for (std::size_t i = 0; i < allpasses.size(); ++i) {
    allpasses[i].samples = silent_loop(allpass_tunings[i] + spread, rate);
  }
}

inline float Reverb::Tank::tick(float input, float feedback, float damping) {
  float sum = 0;
  for (auto& comb : combs) {
    const float echo = comb.oldest();
    // A low pass inside the loop, so highs die sooner with each round: at a damping of 0.4, an
    // echo of 1 after silence feeds back as 0.6 before the feedback gain.
    comb.damped = comb.damped * damping + echo * (1 - damping);
    comb.replace_oldest(input + comb.damped * feedback);
    sum += echo;
  }
  for (auto& allpass : allpasses) {
    const float echo = allpass.oldest();
    allpass.replace_oldest(sum + echo * allpass_feedback);
    sum = echo - sum;
  }
  return sum;
}

Reverb::Reverb(float rate) : left_(rate, 0), right_(rate, stereo_spread) {}

void Reverb::tune(const ReverbSettings& settings) {
  const float width = bounded(settings.width, 0, 1);
  // Runs from 0.7 to 0.98, always below 1, so the combs die away; a room of 0.5 gives 0.84.
  feedback_ = 0.7f + 0.28f * bounded(settings.room, 0, 1);
  damping_ = 0.4f * bounded(settings.damping, 0, 1);
  // The two shares add up to the wet level times `output_gain` at any width. Width 1 keeps each
  // tank on its side; width 0 gives both sides the same mix.
  same_side_ = settings.wet * output_gain * (1 + width) / 2;
  other_side_ = settings.wet * output_gain * (1 - width) / 2;
}

Frame Reverb::tick(Frame in) {
  const float input = (in.left + in.right) * input_gain;
  const Frame wet{left_.tick(input, feedback_, damping_), right_.tick(input, feedback_, damping_)};
  return same_side_ * wet + other_side_ * wet.swapped();
}

void Reverb::process(StereoSpan in, StereoSpan out, const ReverbSettings& settings) {
  tune(settings);
  for (std::size_t i = 0, count = std::min(in.size(), out.size()); i < count; ++i) out.add(i, tick(in[i]));
}

}  // namespace zov::synth
