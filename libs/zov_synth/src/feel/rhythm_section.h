// Guitar, bass and keys: strummed and rolled chords, and single notes.
#pragma once

#include "feel/groove.h"
#include "feel/played_note.h"

namespace zov::synth::human {

// Down on the beat; up, and softer, on the second eighth.
void strum(Line chord, const Groove& groove);
// From the bottom up, with the outer voices brought out.
void roll(Line chord);

// Plays notes one at a time, each in the light of the one before.
class Fingers {
 public:
  void play(PlayedNote& note, const Place& place, const Groove& groove);
  // After something else was played, the next note neither repeats nor slurs.
  void lift() { previous_.reset(); }

 private:
  double repetition_accent(const PlayedNote& note);
  bool slurs_into(const PlayedNote& note) const;

  std::optional<MidiNote> previous_;
  bool weak_finger_ = false;
};

}  // namespace zov::synth::human
