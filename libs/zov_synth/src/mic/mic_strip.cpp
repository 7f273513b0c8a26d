/*
 * Runs a block of mono input through the strip, sample by sample up to the compressor, then as a
 * whole block through pitch and ambience. Each level stage computes its gain from the sample as
 * the stages before it left it, so reordering the lines in the loop changes the sound. Parameters
 * are read once per block, before any sample.
 */
#include "mic/mic_strip.h"

namespace zov::synth {
namespace {

constexpr std::array<float, mic_strip_count> low_cut_hz{90, 35};  // an instrument keeps its bottom octave
constexpr float low_cut_q = 0.7071f;

}  // namespace

MicStrip::MicStrip(float rate, std::size_t strip)
    : rate_(rate),
      gate_(rate),
      low_cut_(EqStage::high_pass(rate, low_cut_hz[strip], low_cut_q)),
      auto_level_(rate),
      compressor_(rate),
      ambience_(rate) {
  if (strip == voice_strip) pitch_.emplace(rate);
}

void MicStrip::process(std::span<float> mono, const MicStripParams& params, std::span<Frame> out) {
  tune(params);
  for (float& x : mono) {
    x *= input_gain_;
    x *= gate_.gain_for(x);
    x = tick_chain(eq_, low_cut_.tick(x));
    x *= auto_level_.gain_for(x);
    x *= compressor_.gain_for(x);
  }
  if (pitch_) pitch_->process(mono, params);
  ambience_.process(mono, params, out);
}

void MicStrip::tune(const MicStripParams& params) {
  input_gain_ = db_to_gain(params[MicParam::gain_db]);
  gate_.tune(params[MicParam::gate_db]);
  auto_level_.tune(params[MicParam::auto_level] > 0.5f);
  compressor_.tune(params[MicParam::compressor]);
  // The EQ is designed again only when a band's settings differ from those last used.
  if (const auto bands = StripEq::of(params); bands != designed_for_) {
    designed_for_ = bands;
    redesign_chain(eq_, bands.design(rate_));
  }
}

}  // namespace zov::synth
