/*
 * Synthesises the click block by block and adds it to the music or hands it to a queue. A strike
 * only sets up the state; the sound is made when the next block is mixed, and it carries on over
 * as many blocks as it needs.
 */
#include "engine/metronome.h"

#include <numbers>

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float accent_hz = 1600;
constexpr float beat_hz = 1100;
constexpr float length_seconds = 0.05f;
constexpr float decay_seconds = 0.008f;
constexpr float headroom = 0.5f;

}  // namespace

void Metronome::strike(float gain, bool accent) {
  // A gain of 1 peaks at 0.5, and the highest allowed, 2, at full scale.
  click_ = Click{.hz = accent ? accent_hz : beat_hz, .gain = bounded(gain, 0, 2) * headroom};
}

std::span<const float> Metronome::render(std::size_t frames) {
  if (!click_) return {};
  const auto length = static_cast<std::size_t>(length_seconds * rate_);
  const auto signal = std::span(signal_).first(frames);
  for (float& sample : signal) {
    const float time = static_cast<float>(click_->played) / rate_;
    const float tone = std::sin(2 * std::numbers::pi_v<float> * click_->hz * time);
    // Frames past the end are written as zero, so the whole block is valid even when the click
    // ends inside it. At 48 kHz it lasts 2400 frames.
    sample = click_->played++ < length ? tone * std::exp(-time / decay_seconds) * click_->gain : 0;
  }
  if (click_->played >= length) click_.reset();
  return signal;
}

void Metronome::mix_into(std::span<Bus> buses, std::size_t frames) {
  // Rendered before the route is looked at, so the click runs on in time whichever way it goes.
  const auto click = render(frames);
  if (route_ == ClickRoute::device) {
    if (queue_) queue_->write(click);
    return;
  }
  // With a single bus there is no second pair, and the click falls back to the main one.
  const bool has_own_pair = route_ == ClickRoute::pair && buses.size() > 1;
  const auto bus = buses[has_own_pair ? 1 : 0].first(frames);
  if (route_ == ClickRoute::split) {
    // Done even when no click sounds, so that the music stays folded to the left between beats.
    bus.transform([](Frame music) { return Frame{.left = music.mid()}; });
  } else {
    add_scaled(bus.left, click);
  }
  add_scaled(bus.right, click);
}

}  // namespace zov::synth
