// A note as written, beside the way it is played.
#pragma once

#include <algorithm>

#include "feel/dice.h"
#include "zov_synth/feel/human_feel.h"

namespace zov::synth::human {

// Notes that start within this time of each other are one chord.
inline constexpr double chord_seconds = 0.03;
inline constexpr double shortest_note_seconds = 0.04;

struct PlayedNote {
  MidiNote written;
  Family family;
  double amount;  // above 0, at most 1
  Dice dice{written};

  std::optional<double> phrase_position;  // 0 to 1 along a phrase of three or more onsets
  bool ends_phrase = false;

  double start = 0;
  double end = 0;
  std::uint8_t velocity = 0;

  // A chance deviation of at most `reach`, to be scaled by the amount.
  double jitter(Draw draw, double reach) const { return dice.centred(draw) * reach; }

  void play_between(double new_start, double new_end, double shortest = shortest_note_seconds) {
    start = std::max(new_start, 0.0);
    end = std::max(new_end, start + shortest);
  }
  // The velocity moves by `accent` scaled by the amount, and by `fixed`.
  void strike(double accent, double fixed = 0) {
    const auto struck = round_to<int>(written.velocity + accent * amount + fixed);
    velocity = static_cast<std::uint8_t>(std::clamp(struck, 1, 127));
  }
};

// The notes of one channel that the human feel applies to, in the order of their note-ons.
using Line = std::span<PlayedNote>;

// The notes of a chord in the order in which they are struck; equal keys stay as written.
template <class KeyOrder>
std::vector<PlayedNote*> in_key_order(Line chord, KeyOrder order) {
  std::vector<PlayedNote*> notes;
  for (auto& note : chord) notes.push_back(&note);
  std::ranges::stable_sort(notes, order, [](const PlayedNote* note) { return note->written.key; });
  return notes;
}

}  // namespace zov::synth::human
