#include "mixer/channel_strip.h"

#include <utility>

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

// Frames that a strip runs on after its last voice: for the filters to ring out, or for echoes and reverb.
constexpr std::uint32_t dry_tail = 4096;
constexpr std::uint32_t effect_tail = 192000;

bool any_running(std::span<const InsertSlot> slots) {
  return std::ranges::any_of(slots, [](const InsertSlot& slot) { return slot && !slot->bypass; });
}

}  // namespace

void ChannelStrip::update(const StripParams& params) {
  params_ = params.clamp();
  has_effects_ = !params_.fx_bypass && (any_running(params_.fx) || any_running(params_.rig));
  eq_.invalidate();
  update_inserts(fx_inserts(), params_.fx);
  update_inserts(rig_inserts(), params_.rig);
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
    if (asleep) return std::nullopt;
    block.clear();
  }
  eq_.process(block, params_, rate);
  if (!params_.fx_bypass) {
    run_inserts(fx_inserts(), params_.fx, block);
    run_inserts(rig_inserts(), params_.rig, block);
  }
  return block;
}

void ChannelStrip::apply_fader(StereoSpan block, Frame gain, bool audible) {
  peak_ = louder(peak_, peak_of(block) * gain);
  fader_.apply(block, audible ? gain : Frame());
}

}  // namespace zov::synth
