#include "voice/voice.h"

#include <cmath>
#include <utility>

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr int middle_c = 60;
constexpr float loudest_region = 1000;
constexpr float deepest_note_cents = 12000;
constexpr float loudest_resonance_db = 96;

// How a time of the envelope stretches towards the low keys.
float key_scaling(float timecents_per_key, int key) {
  return std::exp2(bounded(timecents_per_key * static_cast<float>(middle_c - key) / 1200, -10, 10));
}

EnvelopeShape envelope_shape(const Region& region, const Note& note) {
  EnvelopeShape shape{.delay = region.ampeg_delay,
                      .attack = region.ampeg_attack,
                      .hold = region.ampeg_hold * key_scaling(region.keynum_to_hold, note.sounding_key),
                      .decay = region.ampeg_decay * key_scaling(region.keynum_to_decay, note.sounding_key),
                      .sustain = region.ampeg_sustain,
                      .release = region.ampeg_release};
  if (note.forced_decay > 0) {
    shape.hold = 0;
    shape.decay = note.forced_decay;
    shape.sustain = 0;
  }
  return shape;
}

double base_step(const Region& region, const Note& note, float rate) {
  const double keys = note.sounding_key - double{region.pitch_keycenter};
  const double cents = keys * region.pitch_keytrack + region.tune + note.cents;
  return std::exp2(cents / 1200) * region.sample_rate / rate;
}

Frame stereo_gain(const Region& region, const Note& note) {
  const float force = note.velocity / 127.0f;
  const float gain = (region.amp_veltrack * force * force + (1 - region.amp_veltrack)) * region.gain;
  return balance(bounded(region.pan + note.pan, -1, 1)) * bounded(gain, 0, loudest_region);
}

NoteTone note_tone(const Region& region, const Note& note) {
  const auto offsets = note_offsets(region.note_modulations, note.velocity, note.sounding_key);
  const auto cents = [](float value) { return bounded(value, -deepest_note_cents, deepest_note_cents); };
  return {.cutoff = region.cutoff ? *region.cutoff * std::exp2(cents(offsets.cutoff) / 1200) : 0,
          .resonance = bounded(region.resonance + offsets.resonance / 10, 0, loudest_resonance_db),
          .env_to_cutoff = cents(region.mod_env_to_cutoff + offsets.mod_env_to_cutoff)};
}

bool ignores_key_up(const Region& region, const Note& note) {
  return region.trigger == Trigger::note_off || region.loop_mode == LoopMode::one_shot ||
         (region.loop_mode == LoopMode::none && note.drum);
}

void mix_shaped(float* __restrict out, std::span<const float> signal, const float* levels, float gain) {
  if (gain == 0) return;  // half of a hard-panned stereo pair
  for (std::size_t i = 0; i < signal.size(); ++i) out[i] += signal[i] * levels[i] * gain;
}

// One side of the sample to both sides of the strip, shaped once.
void mix_shaped_to_both(StereoSpan out, std::span<const float> signal, const float* levels, Frame gain) {
  if (gain.left == 0 || gain.right == 0) {
    mix_shaped(out.left.data(), signal, levels, gain.left);
    mix_shaped(out.right.data(), signal, levels, gain.right);
    return;
  }
  float* __restrict left = out.left.data();
  float* __restrict right = out.right.data();
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float shaped = signal[i] * levels[i];
    left[i] += shaped * gain.left;
    right[i] += shaped * gain.right;
  }
}

}  // namespace

Voice::Voice(const Region& region, const Note& note, std::uint64_t serial, float rate)
    : active_(true),
      one_shot_(ignores_key_up(region, note)),
      note_(note),
      region_(&region),
      serial_(serial),
      rate_(rate),
      tone_(note_tone(region, note)),
      step_(base_step(region, note, rate)),
      gain_(stereo_gain(region, note)),
      envelope_(envelope_shape(region, note), rate),
      modulator_(region, tone_.env_to_cutoff, rate),
      playhead_(region),
      filter_(tone_.cutoff > 0 ? VoiceFilter(tone_.resonance, rate) : VoiceFilter()) {}

void Voice::key_up(bool pedal_down) {
  if (released_ || one_shot_) return;
  if (pedal_down) {
    sustained_ = true;
  } else {
    release();
  }
}

void Voice::release() {
  released_ = true;
  sustained_ = false;
  envelope_.release();
  if (region_->loop_mode == LoopMode::while_held) playhead_.leave_loop();
}

void Voice::release_quickly() {
  release();
  envelope_.release_quickly(rate_);
}

void Voice::render(StereoSpan out, const ChannelDrive& drive, bool cheap_interp, VoiceScratch& scratch) {
  // Bend and channel volume glide from where the last sub-block left them.
  const ChannelDrive last = std::exchange(last_drive_, drive).value_or(drive);
  const Ramp<double> step{step_ * last.bend_ratio, step_ * drive.bend_ratio};

  const auto levels = std::span(scratch.levels).first(out.size());
  const auto frames = envelope_.render(levels);
  active_ = !envelope_.finished();
  if (frames == 0) return;

  const auto spans = modulator_.plan(frames, drive.mod_wheel, released_, scratch.spans);
  const StereoSpan signal =
      read(spans, step, cheap_interp ? cheap_voice_kernel() : voice_kernel(step.to), scratch);
  if (playhead_.ended()) active_ = false;
  if (tone_.cutoff > 0) filter(spans, signal);

  if (region_->mod_lfo_to_volume != 0) {
    for (const auto& span : spans) apply_ramp(levels.subspan(span.start, span.frames), span.volume);
  }
  const bool gliding = last.gain != drive.gain;
  if (gliding) apply_ramp(levels.first(frames), {last.gain, drive.gain});
  const Frame gain = gain_ * (filter_.gain() * (gliding ? 1 : drive.gain));
  if (playhead_.stereo()) {
    mix_shaped(out.left.data(), signal.left, levels.data(), gain.left);
    mix_shaped(out.right.data(), signal.right, levels.data(), gain.right);
  } else {
    mix_shaped_to_both(out, signal.left, levels.data(), gain);
  }
}

// The sample at the voice's pitch, for as long as it lasts. A mono sample leaves the right side unset.
StereoSpan Voice::read(std::span<const ControlSpan> spans, Ramp<double> step, const Kernel& kernel,
                       VoiceScratch& scratch) {
  const auto places = std::span(scratch.places).first(spans.back().start + spans.back().frames);
  const double share = 1.0 / static_cast<double>(places.size());
  ReadPath path = playhead_.path();
  // Neighbouring spans of one steady step are laid out as one, which gives the same places.
  std::size_t steady_start = 0;
  std::size_t steady_frames = 0;
  double steady_step = 0;
  const auto lay_steady = [&] {
    if (steady_frames > 0) path.extend(places.subspan(steady_start, steady_frames), steady_step, steady_step);
    steady_frames = 0;
  };
  for (const auto& span : spans) {
    const double from = step.at(span.start * share) * span.pitch.from;
    const double to = step.at((span.start + span.frames) * share) * span.pitch.to;
    if (from != to) {
      lay_steady();
      path.extend(places.subspan(span.start, span.frames), from, to);
    } else if (steady_frames > 0 && from == steady_step) {
      steady_frames += span.frames;
    } else {
      lay_steady();
      steady_start = span.start;
      steady_frames = span.frames;
      steady_step = from;
    }
  }
  lay_steady();
  const auto frames = playhead_.read(kernel, places, scratch.signal.first(places.size()), scratch.window);
  playhead_.move_along(path);
  return scratch.signal.first(frames);
}

void Voice::filter(std::span<const ControlSpan> spans, StereoSpan signal) {
  for (const auto& span : spans) {
    if (span.start >= signal.size()) break;
    const auto part = signal.subspan(span.start, std::min(span.frames, signal.size() - span.start));
    filter_.set_cutoff(tone_.cutoff * span.cutoff);
    filter_.run(0, part.left);
    if (playhead_.stereo()) filter_.run(1, part.right);
  }
}

}  // namespace zov::synth
