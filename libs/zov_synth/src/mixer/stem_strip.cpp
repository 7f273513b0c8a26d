/*
 * Holds the settings of one stem and applies them to its blocks. The setters bound what they are
 * given, so that the processing steps can compute without checks. The fader carries mute, solo and
 * gain as a glide, and stays_open uses its position to tell when a silenced stem has died away.
 */
#include "mixer/stem_strip.h"

namespace zov::synth {
namespace {

constexpr float loudest_gain = 4;
constexpr float faded_out = 1e-4f;
constexpr float barely_heard = 1e-3f;

constexpr float attack_seconds = 0.005f;
constexpr float release_seconds = 0.15f;
constexpr float makeup_share = 0.4f;  // of what a full-scale signal loses
constexpr float max_makeup_db = 12;

}  // namespace

void StemStrip::set_gain(float gain, bool mute) {
  gain_ = bounded(gain, 0, loudest_gain);
  mute_ = mute;
}

void StemStrip::set_pan(float pan, bool solo) {
  pan_ = bounded(finite_or(pan, 0), -1, 1);
  solo_ = solo;
}

void StemStrip::set_eq(const EqCurve& curve, float rate) {
  redesign_chain(eq_, stemeq::design(rate, curve.clamp()));
}

void StemStrip::set_fx(const StemFx& fx) {
  constexpr StemFx usual;
  fx_ = fx;
  fx_.thr_db = bounded(finite_or(fx.thr_db, usual.thr_db), -50, 0);
  // A ratio of at least 1 keeps the slope in compress() between 0 and 0.9, with no division by
  // zero.
  fx_.ratio = bounded(finite_or(fx.ratio, usual.ratio), 1, 10);
  fx_.reverb = bounded(finite_or(fx.reverb, usual.reverb), 0, 1);
}

bool StemStrip::is_heard() const {
  // One side is enough, because apply_fader gives the fader mono targets and applies the pan
  // separately.
  return fader_.gain().left > barely_heard;
}

bool StemStrip::stays_open(bool any_solo) {
  if (target_gain(any_solo) > 0 || fader_.gain().left >= faded_out) return true;
  // The rest of the fade, under 1e-4, is dropped, so a reopened stem glides up from exact silence.
  fader_.close();
  return false;
}

void StemStrip::run_effects(StereoSpan block, float rate) {
  if (fx_.on) {
    if (fx_.comp) compress(block, rate);
    run_inserts(inserts_, block);
  }
  // This runs with the effects off too, as the equaliser may also have damaged the block.
  scrub_frames(block);
}

// A damaged frame is silenced on both sides, and the compressor's envelope starts again from silence, for
// what broke the frame may have reached it too.
void StemStrip::scrub_frames(StereoSpan block) {
  block.transform([&](Frame frame) {
    if (frame.map(scrubbed) == frame) return frame;
    envelope_.value = 0;
    return Frame{};
  });
}

// With a threshold of -20 dB and a ratio of 4, the slope is 0.75 and the makeup 0.4 * 20 * 0.75 =
// 6 dB. An envelope at 0 dB is 20 dB over, so the gain is 6 - 15 = -9 dB; below the threshold it
// is the makeup alone.
void StemStrip::compress(StereoSpan block, float rate) {
  const float slope = 1 - 1 / fx_.ratio;
  const float makeup_db = bounded(-makeup_share * fx_.thr_db * slope, 0, max_makeup_db);
  envelope_.set_times(attack_seconds, release_seconds, rate);
  block.transform([&](Frame frame) {
    const float over_db = level_db(envelope_.follow(frame.peak())) - fx_.thr_db;
    return frame * db_to_gain(makeup_db - slope * std::max(over_db, 0.0f));
  });
}

void StemStrip::apply_fader(StereoSpan block, bool any_solo, float level) {
  fader_.apply(block, Frame::mono(target_gain(any_solo)));
  scale(block, balance(pan_) * level);
}

}  // namespace zov::synth
