// What all players of a song listen to: the beat, its swing and the kick drum.
#pragma once

#include "zov_synth/feel/human_feel.h"

namespace zov::synth::human {

// A moment's place within its beat.
struct Place {
  double phase = 0;           // from 0 up to 1
  double swing_distance = 0;  // from where the song puts its second eighth

  bool within_of_beat(double reach) const { return phase < reach || phase > 1 - reach; }
  bool on_beat() const { return within_of_beat(0.12); }
  bool on_second_eighth() const { return !on_beat() && swing_distance < 0.12; }
};

class Groove {
 public:
  Groove(const Smf& song, std::span<const MidiNote> notes, float drums_amount);

  double beat_seconds() const { return beat_seconds_; }
  Place place_of(double time) const;
  // The kick that a note at this time is meant to sound with, if any.
  std::optional<Kick> kick_near(double time) const;

 private:
  std::span<const double> beats_;
  double beat_seconds_;
  double swing_;
  std::vector<Kick> kicks_;
};

}  // namespace zov::synth::human
