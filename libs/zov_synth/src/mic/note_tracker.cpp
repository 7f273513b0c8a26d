/*
 * Turns pitch readings into a sung pitch and a target note. Each reading is steadied, compared
 * with the scale, and then weighed against the present target. A short run of missing readings
 * leaves the last notes standing; a longer one clears them and starts the history afresh.
 */
#include "mic/note_tracker.h"

#include <algorithm>

namespace zov::synth {
namespace {

constexpr int phrase_gap = 3;  // readings without a pitch; fewer are a consonant or a glitch
constexpr int search_semitones = 6;
constexpr float hold_semitones = 0.25f;  // the head start of the present target, against flutter

float distance(int note, float sung) {
  return std::abs(static_cast<float>(note) - sung);
}

int nearest_in_scale(float sung, const TuneScale& scale, int key) {
  const int rounded = round_to<int>(sung);
  std::optional<int> best;
  // Searches outwards because the rounded note may lie outside the scale. For 61.4 in a scale with
  // 60 and 62 but not 61, step 1 finds 60 at 1.4 and then 62 at 0.6, so 62 wins.
  for (int step = 0; step <= search_semitones; ++step) {
    for (const int note : {rounded - step, rounded + step}) {
      if (scale.has(note, key) && (!best || distance(note, sung) < distance(*best, sung))) best = note;
    }
  }
  return best.value_or(rounded);
}

}  // namespace

void NoteTracker::update(std::optional<float> reading, const TuneScale& scale, int key) {
  if (!reading) {
    unvoiced_ = std::min(unvoiced_ + 1, phrase_gap);
    if (unvoiced_ == phrase_gap) {
      voiced_ = 0;
      notes_.reset();
    }
    return;
  }
  unvoiced_ = 0;
  const float sung = steadied(*reading);
  const int nearest = nearest_in_scale(sung, scale, key);
  // With target 60, a sung 60.6 stays, as 0.6 < 0.4 + 0.25; at 60.7 the target moves to 61, as 0.7
  // > 0.3 + 0.25.
  const bool hold = notes_ && scale.has(notes_->target, key) &&
                    distance(notes_->target, sung) < distance(nearest, sung) + hold_semitones;
  notes_ = Notes{.sung = sung, .target = hold ? notes_->target : nearest};
}

// The median of the last three.
float NoteTracker::steadied(float reading) {
  history_ = {history_[1], history_[2], reading};
  voiced_ = std::min(voiced_ + 1, history_.size());
  if (voiced_ < history_.size()) return reading;
  const auto [low, high] = std::minmax(history_[0], history_[1]);
  // Clamping the newest between the other two gives the median: 60, 61, then 73 yields 61.
  return std::clamp(reading, low, high);
}

}  // namespace zov::synth
