/*
 * Plans how pitch, volume and cutoff move over a block, cut at the borders of control periods.
 * When a period begins, begin_period advances the envelope by a whole period, reads the
 * oscillators at the current age and sets new targets; plan then hands out the stretch of the
 * ramps that falls inside the block. into_period_ and age_ carry over between calls, so a period
 * may straddle blocks.
 */
#include "voice/modulator.h"

#include <cmath>

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float mod_wheel_cents = 50;
constexpr float shortest_release = 0.01f;

// Far beyond any instrument; they only keep a damaged one finite.
constexpr float widest_swing_cents = 28800;
constexpr float widest_swing_db = 96;
constexpr double most_cycles = 1e9;

float ratio_of_cents(float cents) {
  return cents == 0 ? 1 : std::exp2(bounded(cents, -widest_swing_cents, widest_swing_cents) / 1200);
}

float ratio_of_centibels(float centibels) {
  return centibels == 0 ? 1 : db_to_gain(bounded(centibels / 10, -widest_swing_db, widest_swing_db));
}

// Rests at 0 until `delay`, and then starts upwards.
float triangle(double time, float delay, float hz) {
  if (!(time > delay)) return 0;
  const double cycles = bounded((time - delay) * hz, 0, most_cycles);
  // The bound of 1e9 keeps the cycle count within an int. The result is 1 at phase 0.25, 0 at 0.5
  // and -1 at 0.75.
  const auto phase = static_cast<float>(cycles - static_cast<int>(cycles));
  return phase < 0.25f ? 4 * phase : phase < 0.75f ? 2 - 4 * phase : 4 * phase - 4;
}

// The share of a stage of `length` that passes in `seconds`.
float progress(float seconds, float length) {
  return length > 0 ? seconds / length : 1;
}

bool uses_mod_lfo(const Region& region) {
  return region.mod_lfo_to_pitch != 0 || region.mod_lfo_to_cutoff != 0 || region.mod_lfo_to_volume != 0;
}

bool has_modulation(const Region& region, float env_to_cutoff) {
  return uses_mod_lfo(region) || region.vib_lfo_to_pitch != 0 || region.mod_env_to_pitch != 0 ||
         env_to_cutoff != 0;
}

}  // namespace

float ModEnvelope::advance(const Region& region, float seconds, bool released) {
  using enum EnvelopeStage;
  // This relies on the order of the enum, where only finished comes after release.
  if (released && stage_ < release) stage_ = release;
  switch (stage_) {
    case delay: wait(seconds, region.modeg_delay, attack); break;
    case attack: move(progress(seconds, region.modeg_attack), 1, hold); break;
    case hold: wait(seconds, region.modeg_hold, decay); break;
    // The length is that of a whole fall from 1 to 0, so 1 s with a sustain of 0.5 ends after 0.5
    // s.
    case decay: move(-progress(seconds, region.modeg_decay), region.modeg_sustain, sustain); break;
    case release: move(-seconds / std::max(shortest_release, region.modeg_release), 0, finished); break;
    case sustain:
    case finished: break;
  }
  return level_;
}

void ModEnvelope::wait(float seconds, float length, EnvelopeStage next) {
  waited_ += seconds;
  if (waited_ < length) return;
  // Cleared because the hold stage counts with the same field as the delay.
  waited_ = 0;
  stage_ = next;
}

void ModEnvelope::move(float change, float goal, EnvelopeStage next) {
  level_ += change;
  // The sign of the change tells on which side the goal lies; an overshoot is clamped to it.
  if (change > 0 ? level_ < goal : level_ > goal) return;
  level_ = goal;
  stage_ = next;
}

// Keeps only a pointer to the region, which must outlive the modulator.
Modulator::Modulator(const Region& region, float env_to_cutoff, float rate)
    : region_(&region),
      env_to_cutoff_(env_to_cutoff),
      frame_seconds_(1.0 / rate),
      modulated_(has_modulation(region, env_to_cutoff)) {}

std::span<const ControlSpan> Modulator::plan(std::size_t frames, float mod_wheel, bool released,
                                             ControlPlan& spans) {
  // Once set, this stays set: after the wheel returns to 0, the ramps still have to travel back.
  modulated_ = modulated_ || mod_wheel > 0;
  std::size_t count = 0;
  if (!modulated_) spans[count++] = {.frames = frames};
  for (std::size_t start = 0; modulated_ && start < frames;) {
    if (into_period_ == 0) begin_period(age_ + start, mod_wheel, released);
    // With 20 frames into a period and 40 to cover, the spans are 12 and 28 long; the first covers
    // 0.625 to 1 of its ramp, the second 0 to 0.875.
    const auto length = std::min(frames - start, control_period - into_period_);
    const float from = static_cast<float>(into_period_) / control_period;
    const float to = static_cast<float>(into_period_ + length) / control_period;
    spans[count++] = {.start = start,
                      .frames = length,
                      .pitch = {pitch_.at(from), pitch_.at(to)},
                      .volume = {volume_.at(from), volume_.at(to)},
                      .cutoff = cutoff_};
    into_period_ = (into_period_ + length) % control_period;
    start += length;
  }
  age_ += frames;
  return std::span(spans).first(count);
}

void Modulator::begin_period(std::uint64_t frame, float mod_wheel, bool released) {
  const Region& region = *region_;
  const double time = static_cast<double>(frame) * frame_seconds_;
  const float envelope =
      envelope_.advance(region, static_cast<float>(control_period * frame_seconds_), released);
  const float lfo = uses_mod_lfo(region) ? triangle(time, region.mod_lfo_delay, region.mod_lfo_freq) : 0;

  float cents = region.mod_env_to_pitch * envelope + region.mod_lfo_to_pitch * lfo;
  const float vibrato_depth = region.vib_lfo_to_pitch + mod_wheel_cents * mod_wheel;
  if (vibrato_depth != 0) cents += vibrato_depth * triangle(time, region.vib_lfo_delay, region.vib_lfo_freq);
  // The new ramp starts where the last one ended, so pitch and volume do not jump between periods.
  // The cutoff has no ramp and holds for the whole period.
  pitch_ = {pitch_.to, ratio_of_cents(cents)};
  volume_ = {volume_.to, ratio_of_centibels(region.mod_lfo_to_volume * lfo)};
  cutoff_ = ratio_of_cents(env_to_cutoff_ * envelope + region.mod_lfo_to_cutoff * lfo);
}

}  // namespace zov::synth
