#include "mixer/channel_strip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

// Frames that a strip runs on after its last voice: for the filters to ring out, or for echoes and reverb.
constexpr std::uint32_t dry_tail = 4096;
constexpr std::uint32_t effect_tail = 192000;

// Each way of the dip around a change of the chain's shape.
constexpr float dip_seconds = 0.004f;

float dip_step(float rate) {
  return 1 / std::max(1.0f, dip_seconds * rate);
}

// Frames until the dip is at the bottom.
std::size_t dip_frames_left(float level, float rate) {
  return std::size_t(std::ceil(level / dip_step(rate)));
}

bool same_shape(std::span<const InsertSlot> a, std::span<const InsertSlot> b) {
  return std::ranges::equal(a, b, [](const InsertSlot& x, const InsertSlot& y) {
    return x.has_value() == y.has_value() && (!x || (x->kind == y->kind && x->bypass == y->bypass));
  });
}

// What switches a part of the chain in or out at once, where turning a knob moves it smoothly.
bool changes_shape(const StripParams& from, const StripParams& to) {
  return from.eq_off != to.eq_off || from.fx_bypass != to.fx_bypass || !same_shape(from.fx, to.fx) ||
         !same_shape(from.rig, to.rig);
}

bool any_running(std::span<const InsertSlot> slots) {
  return std::ranges::any_of(slots, [](const InsertSlot& slot) { return slot && !slot->bypass; });
}

}  // namespace

void ChannelStrip::update(const StripParams& params) {
  if (has_waiting() || (awake() && changes_shape(params_, params.clamp()))) {
    waiting_params_ = params.clamp();
  } else {
    apply(params);
  }
}

void ChannelStrip::apply(const StripParams& params) {
  params_ = params.clamp();
  has_effects_ = !params_.fx_bypass && (any_running(params_.fx) || any_running(params_.rig));
  eq_.invalidate();
  update_inserts(fx_inserts(), params_.fx);
  update_inserts(rig_inserts(), params_.rig);
}

bool ChannelStrip::awake() const {
  return written_ || idle_ < (has_effects_ ? effect_tail : dry_tail);
}

void ChannelStrip::switch_over() {
  for (std::size_t position = 0; position < inserts_.size(); ++position) {
    if (waiting_inserts_ >> position & 1) std::swap(inserts_[position], waiting_[position]);
  }
  waiting_inserts_ = 0;
  // Inserts that came alone take the settings that their slots already have.
  apply(waiting_params_.value_or(params_));
  waiting_params_.reset();
}

StereoSpan ChannelStrip::input(std::size_t frames) {
  const auto block = buffer_.first(frames);
  if (!std::exchange(written_, true)) block.clear();
  return block;
}

std::optional<StereoSpan> ChannelStrip::process(std::size_t frames, float rate) {
  const auto block = buffer_.first(frames);
  if (std::exchange(written_, false)) {
    idle_ = 0;
  } else {
    const bool asleep = idle_ >= (has_effects_ ? effect_tail : dry_tail);
    idle_ = saturate<std::uint32_t>(std::uint64_t{idle_} + frames);
    if (asleep) {
      // Nothing sounds, so nothing is left to dip.
      if (has_waiting()) switch_over();
      level_ = 1;
      return std::nullopt;
    }
    block.clear();
  }
  if (!has_waiting() && level_ == 1) {
    run_chain(block, rate);
    return block;
  }
  // Down through the old chain, then up through the new one.
  std::size_t done = 0;
  if (has_waiting()) {
    done = std::min(frames, dip_frames_left(level_, rate));
    run_chain(block.first(done), rate);
    dip(block.first(done), 0, rate);
    if (level_ > 0) return block;
    switch_over();
  }
  const auto rest = block.subspan(done, frames - done);
  run_chain(rest, rate);
  dip(rest, 1, rate);
  return block;
}

void ChannelStrip::run_chain(StereoSpan block, float rate) {
  eq_.process(block, params_, rate);
  if (!params_.fx_bypass) {
    run_inserts(fx_inserts(), params_.fx, block);
    run_inserts(rig_inserts(), params_.rig, block);
  }
}

void ChannelStrip::dip(StereoSpan block, float to, float rate) {
  const float step = dip_step(rate);
  block.transform([&](Frame frame) {
    level_ = to > level_ ? std::min(to, level_ + step) : std::max(to, level_ - step);
    // Smooth at both ends of the way.
    return frame * (level_ * level_ * (3 - 2 * level_));
  });
}
void ChannelStrip::apply_fader(StereoSpan block, Frame gain, bool audible) {
  peak_ = louder(peak_, peak_of(block) * gain);
  fader_.apply(block, audible ? gain : Frame());
}

}  // namespace zov::synth
