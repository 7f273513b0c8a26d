/*
 * Keeps a smoothed loudness for MIDI music and one for stems, and glides the stem level towards
 * the root of their ratio. hear_midi() or seed() has to supply a MIDI loudness before hear_stems()
 * can move the level.
 */
#include "mixer/loudness_match.h"

#include "mixer/leveler.h"
#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float lowest_level = 0.5f;
constexpr float highest_level = 4;

// Seconds.
constexpr float midi_tracking = 20;
constexpr float fast_start = 2;
constexpr float stem_tracking_at_start = 0.3f;
constexpr float stem_tracking = 6;
constexpr float level_glide_at_start = 0.4f;
constexpr float level_glide = 3;

bool is_music(float mean_square) {
  return std::isfinite(mean_square) && mean_square >= silent_mean_square;
}

}  // namespace

void LoudnessMatch::seed(float midi_loudness) {
  if (midi_loudness_ == 0 && midi_loudness > 0 && std::isfinite(midi_loudness)) {
    midi_loudness_ = bounded(midi_loudness, 1e-6f, 1);
  }
}

void LoudnessMatch::hear_midi(float mean_square, float seconds) {
  if (!is_music(mean_square)) return;
  midi_loudness_ =
      midi_loudness_ > 0 ? approach(midi_loudness_, mean_square, seconds, midi_tracking) : mean_square;
}

void LoudnessMatch::hear_stems(float mean_square, float seconds) {
  if (!is_music(mean_square)) return;
  // Takes the current level back out, or it would feed into its own measurement: 0.04 heard at
  // level 2 counts as 0.01.
  const float at_unit_level = mean_square / (stem_level_ * stem_level_);
  if (stem_loudness_ > 0) {
    const float tracking = fast_left_ > 0 ? stem_tracking_at_start : stem_tracking;
    stem_loudness_ = approach(stem_loudness_, at_unit_level, seconds, tracking);
  } else {
    stem_loudness_ = at_unit_level;
    fast_left_ = fast_start;
  }
  fast_left_ = std::max(0.0f, fast_left_ - seconds);

  if (midi_loudness_ == 0) return;
  // Both are mean squares, hence the root: MIDI at 0.04 and stems at 0.01 ask for level 2.
  const float wanted = bounded(std::sqrt(midi_loudness_ / stem_loudness_), lowest_level, highest_level);
  stem_level_ = approach(stem_level_, wanted, seconds, fast_left_ > 0 ? level_glide_at_start : level_glide);
}

}  // namespace zov::synth
