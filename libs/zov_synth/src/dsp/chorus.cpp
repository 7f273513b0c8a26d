/*
 * Delays the sound by a time that an LFO sweeps and adds the wet signal alone to the output, with
 * the settings taken once a block while the line and the LFO run on.
 */
#include "zov_synth/dsp/chorus.h"

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float line_seconds = 0.08f;
constexpr float guard_samples = 5;  // keeps the longest swing clear of the newest sample

}  // namespace

Chorus::Chorus(float rate) : rate_(rate), line_(saturate<std::size_t>(line_seconds * rate)) {}

void Chorus::tune(const ChorusSettings& settings) {
  const float samples_per_ms = rate_ / 1000;
  // Delay and depth may each take half the usable line, so that their sum still fits: a length of
  // 3528 gives a reach of 1761.5, together 3523.
  const float reach = std::max(static_cast<float>(line_.length()) - guard_samples, 0.0f) / 2;
  depth_ = bounded(settings.depth_ms * samples_per_ms, 0, reach);
  delay_ = bounded(settings.delay_ms * samples_per_ms, samples_per_ms, reach);
  wet_ = settings.wet;
  lfo_.set_frequency(bounded(settings.rate_hz, 0.01f, 10), rate_);
}

Frame Chorus::tick(Frame in) {
  line_.push(in);
  return wet_ * line_.read(Frame::mono(delay_) + depth_ * lfo_.stereo_sweep());
}

void Chorus::process(StereoSpan in, StereoSpan out, const ChorusSettings& settings) {
  tune(settings);
  for (std::size_t i = 0, count = std::min(in.size(), out.size()); i < count; ++i) out.add(i, tick(in[i]));
}

}  // namespace zov::synth
