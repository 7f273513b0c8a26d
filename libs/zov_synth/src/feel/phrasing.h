// Strings, winds and synths, which hold their notes and so play in phrases.
#pragma once

#include "feel/groove.h"
#include "feel/played_note.h"

namespace zov::synth::human {

constexpr bool is_sustained(Family family) {
  return family == Family::strings || family == Family::winds || family == Family::synth;
}

// Tells each sustained note where in its phrase it stands. A rest of half a beat ends a phrase.
void mark_phrases(Line line, const Groove& groove);

// `next` is the note that follows the chord, if any.
void play_sustained(Line chord, const PlayedNote* next, const Groove& groove);

}  // namespace zov::synth::human
