/*
 * Takes the sum that channel strips left in the buffer through the equaliser and inserts, then
 * through the fader onto a bus. Both steps work on the same buffer, so process() has to come
 * before fade_into().
 */
#include "mixer/group_strip.h"

#include <cmath>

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

void GroupStrip::advance_send_gate(std::size_t frames) {
  // The fader's glide over the whole sub-block at once, snapping when it is all but there.
  constexpr float glide = 0.0025f;
  constexpr float arrived_within = 1e-4f;
  const float target = params_.mute ? 0.0f : 1.0f;
  const float from = send_gate_.to;
  // Closed form of one glide step per frame: muting from 1 over 64 frames leaves 0.9975^64, about
  // 0.85.
  float to = target + (from - target) * std::pow(1 - glide, static_cast<float>(frames));
  if (std::abs(to - target) <= arrived_within) to = target;
  send_gate_ = {from, to};
}

void GroupStrip::fade_into(StereoSpan bus) {
  const auto block = input(bus.size());
  fader_.apply(block, Frame::mono(params_.mute ? 0 : Fader::gain_of(params_.gain_db)));
  // Taken after the fader, so a mute shows on the meter.
  peak_ = louder(peak_, peak_of(block));
  add_scaled(bus, block);
}

}  // namespace zov::synth
