// Steadies the detector's readings, and picks the note of the scale that the singer is aiming at.
#pragma once

#include <array>
#include <optional>

#include "zov_synth/mic/tune_scales.h"

namespace zov::synth {

class NoteTracker {
 public:
  struct Notes {
    float sung;
    int target;
  };

  void update(std::optional<float> reading, const TuneScale& scale, int key);
  // None while nobody sings.
  const std::optional<Notes>& notes() const { return notes_; }

 private:
  float steadied(float reading);

  std::array<float, 3> history_{};
  std::size_t voiced_ = 0;  // how much of the history belongs to this phrase
  int unvoiced_ = 0;
  std::optional<Notes> notes_;
};

}  // namespace zov::synth
