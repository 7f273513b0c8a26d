// Players of things that are hit: the drum kit and tuned percussion.
#pragma once

#include <limits>

#include "feel/groove.h"
#include "feel/played_note.h"

namespace zov::synth::human {

inline constexpr double never = -std::numeric_limits<double>::infinity();

void play_drums(Line line, const Groove& groove);

// Remembers, from one chord to the next, which hand's turn it is.
class Percussionist {
 public:
  void play(Line chord, const Groove& groove);

 private:
  bool weak_hand_ = false;
  double previous_start_ = never;
};

}  // namespace zov::synth::human
