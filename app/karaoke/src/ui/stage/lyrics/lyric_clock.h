// The engine tells its position once a block. This clock runs on between two reports, so that the wipe
// glides.
#pragma once

#include <algorithm>
#include <optional>

namespace zov::player::ui {

class LyricClock {
 public:
  // `now` is on the UI clock; `reported` and the result are seconds of the song.
  double read(double now, double reported, double speed, bool playing) {
    if (!anchor_ || anchor_->position != reported) anchor_ = Anchor{now, reported};
    if (!playing) return last_ = reported;
    const double estimate = reported + std::min(now - anchor_->time, longest_guess) * speed;
    const bool guessed_too_far = estimate < last_ && last_ - estimate < longest_guess;
    return guessed_too_far ? last_ : last_ = estimate;
  }

 private:
  // Seconds. A step back of this much is no error of ours, but a seek.
  static constexpr double longest_guess = 0.12;

  struct Anchor {
    double time;
    double position;
  };

  std::optional<Anchor> anchor_;
  double last_ = 0;
};

}  // namespace zov::player::ui
