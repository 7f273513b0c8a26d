#include "mixer/group_strip.h"

namespace zov::synth {

void GroupStrip::update(const GroupParams& params) {
  params_ = params.clamp();
  eq_.invalidate();
  update_inserts(inserts_, params_.fx);
}

StereoSpan GroupStrip::process(std::size_t frames, float rate) {
  const auto block = input(frames);
  eq_.process(block, params_.eq, rate);
  if (!params_.fx_bypass) run_inserts(inserts_, params_.fx, block);
  return block;
}

void GroupStrip::fade_into(StereoSpan bus) {
  const auto block = input(bus.size());
  fader_.apply(block, Frame::mono(params_.mute ? 0 : Fader::gain_of(params_.gain_db)));
  peak_ = louder(peak_, peak_of(block));
  add_scaled(bus, block);
}

}  // namespace zov::synth
