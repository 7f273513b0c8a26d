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
  auto& take = scratch.takes[0];
  begin(out.size(), drive, cheap_interp, scratch, take);
  filter(take);
  mix(out, drive, take);
}

void Voice::begin(std::size_t frames, const ChannelDrive& drive, bool cheap_interp, VoiceScratch& scratch,
                  VoiceTake& take) {
  // Bend and channel volume glide from where the last sub-block left them.
  take.last = std::exchange(last_drive_, drive).value_or(drive);
  take.frames = 0;
  const Ramp<double> step{step_ * take.last.bend_ratio, step_ * drive.bend_ratio};

  const auto levels = std::span(take.levels).first(frames);
  const auto sounding = envelope_.render(levels);
  active_ = !envelope_.finished();
  if (sounding == 0) return;

  take.frames = sounding;
  take.planned = modulator_.plan(sounding, drive.mod_wheel, released_, take.spans);
  take.read =
      read(take.planned, step, cheap_interp ? cheap_voice_kernel() : voice_kernel(step.to), scratch, take);
  if (playhead_.ended()) active_ = false;
}

void Voice::mix(StereoSpan out, const ChannelDrive& drive, VoiceTake& take) {
  const auto frames = take.frames;
  if (frames == 0) return;
  const auto levels = std::span(take.levels).first(out.size());
  const StereoSpan signal = take.read;
  const ChannelDrive& last = take.last;
  if (region_->mod_lfo_to_volume != 0) {
    for (const auto& span : take.planned) apply_ramp(levels.subspan(span.start, span.frames), span.volume);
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
                       VoiceScratch& scratch, VoiceTake& take) {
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
  const auto frames = playhead_.read(kernel, places, take.signal.first(places.size()), scratch.window);
  playhead_.move_along(path);
  return take.signal.first(frames);
}

// One side of the signal through the filter, span by span, each span in leaps of four frames and then the
// frames left over one at a time. Two walks can take their leaps side by side.
class Voice::FilterWalk {
 public:
  FilterWalk(VoiceFilter& filter, std::size_t side, float cutoff, std::span<const ControlSpan> spans,
             std::span<float> samples)
      : filter_(&filter), side_(side), cutoff_(cutoff), spans_(spans), samples_(samples) {
    // The spans past the end of the sound have nothing to filter.
    while (!spans_.empty() && spans_.back().start >= samples_.size())
      spans_ = spans_.first(spans_.size() - 1);
  }

  bool done() const { return spans_.empty(); }
  std::size_t leaps() const { return leaps_; }
  VoiceFilter::Pass pass() const { return {filter_, side_, samples_.data() + at_}; }

  // Sets the cutoff of the span it has come to.
  void begin_span() {
    const auto& span = spans_.front();
    filter_->set_cutoff(cutoff_ * span.cutoff);
    at_ = span.start;
    end_ = std::min(span.start + span.frames, samples_.size());
    leaps_ = (end_ - at_) / VoiceFilter::leap_frames;
  }
  void leap(std::size_t count) {
    at_ += count * VoiceFilter::leap_frames;
    leaps_ -= count;
  }
  // What is left of the span, leaps and single frames alike.
  void end_span() {
    if (at_ < end_) filter_->run(side_, samples_.subspan(at_, end_ - at_));
    spans_ = spans_.subspan(1);
    leaps_ = 0;
  }
  // Puts the filter's weights into its half, unless they are there already.
  void join(VoiceFilter::Joined& joined, std::size_t half) {
    if (joined_changes_ == filter_->changes()) return;
    filter_->join(joined, half);
    joined_changes_ = filter_->changes();
  }
  void finish() {
    if (done()) return;
    end_span();
    while (!done()) {
      begin_span();
      end_span();
    }
  }

 private:
  VoiceFilter* filter_;
  std::size_t side_;
  float cutoff_;
  std::span<const ControlSpan> spans_;
  std::span<float> samples_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  std::size_t leaps_ = 0;
  std::optional<std::uint32_t> joined_changes_;
};

Voice::FilterWalk Voice::walk(std::size_t side, const VoiceTake& take) {
  return {filter_, side, tone_.cutoff, take.planned, side == 0 ? take.read.left : take.read.right};
}

namespace {

// Both walks in step while both have leaps left in their spans. Each ends a span before either begins its
// next, since the two may be the two sides of one filter, whose cutoff they share.
void walk_side_by_side(auto a, auto b) {
  const auto set = best_instruction_set();
  VoiceFilter::Joined joined;
  const auto begin = [&joined](auto& walk, std::size_t half) {
    walk.begin_span();
    walk.join(joined, half);
  };
  if (!a.done()) begin(a, 0);
  if (!b.done()) begin(b, 1);
  while (!a.done() && !b.done()) {
    const auto leaps = std::min(a.leaps(), b.leaps());
    if (leaps > 0) {
      VoiceFilter::run_side_by_side(a.pass(), b.pass(), joined, leaps, set);
      a.leap(leaps);
      b.leap(leaps);
    }
    const bool a_ends = a.leaps() == 0;
    const bool b_ends = b.leaps() == 0;
    if (a_ends) a.end_span();
    if (b_ends) b.end_span();
    if (a_ends && !a.done()) begin(a, 0);
    if (b_ends && !b.done()) begin(b, 1);
  }
  a.finish();
  b.finish();
}

}  // namespace

void Voice::filter(VoiceTake& take) {
  if (take.frames == 0 || !(tone_.cutoff > 0)) return;  // a damaged cutoff too has no filter
  if (playhead_.stereo()) return walk_side_by_side(walk(0, take), walk(1, take));
  auto left = walk(0, take);
  while (!left.done()) {
    left.begin_span();
    left.end_span();
  }
}

void Voice::filter_side_by_side(Voice& a, VoiceTake& take_a, Voice& b, VoiceTake& take_b) {
  walk_side_by_side(a.walk(0, take_a), b.walk(0, take_b));
}

}  // namespace zov::synth
