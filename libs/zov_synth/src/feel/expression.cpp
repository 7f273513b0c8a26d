/*
 * Writes pitch-bend events that let lone guitar, string and wind notes slide in and swing.
 * `add_pitch_expression` walks the line, asks `takes_expression` whether a note stands apart from
 * its neighbours, and then appends a scoop, a vibrato or both. The events are appended note by
 * note, not merged by time, so the caller has to sort them. Both shapes finish with a bend to the
 * centre, because a bend otherwise stays in force on the channel for the notes that follow.
 */
#include "feel/expression.h"

#include <numbers>

namespace zov::synth::human {
namespace {

constexpr double least_amount = 0.2;
constexpr double shortest_bent_note = 0.25;
constexpr double detached_seconds = 0.01;
constexpr int muted_guitar = 28;
constexpr int tremolo_strings = 44;
// A longer song has a damaged length, and the vibrato of a note held to its end would exhaust memory.
constexpr double longest_song_with_vibrato = 6 * 60 * 60;

struct Vibrato {
  double delay = 0;  // seconds
  double shortest_note = 0;
  double depth = 0;  // pitch-bend units
};

std::optional<Vibrato> vibrato_of(Family family) {
  switch (family) {
    case Family::guitar: return Vibrato{.delay = 0.28, .shortest_note = 0.55, .depth = 650};
    case Family::strings: return Vibrato{.delay = 0.22, .shortest_note = 0.45, .depth = 520};
    case Family::winds: return Vibrato{.delay = 0.35, .shortest_note = 0.6, .depth = 420};
    default: return std::nullopt;
  }
}

// Splits the 14-bit value into two 7-bit halves, low half first: an offset of -4096 gives 4096,
// sent as 0 and 32. The offset must stay within -8192 to 8191, or the masks wrap it round. The
// time is held at 0 because a scoop starts just ahead of its note.
SmfEvent bend(const PlayedNote& note, double time, int offset) {
  const auto value = midi::bend_centre + offset;
  return {.time = std::max(time, 0.0),
          .status = static_cast<std::uint8_t>(midi::pitch_bend | note.written.channel),
          .data1 = static_cast<std::uint8_t>(value & 0x7F),
          .data2 = static_cast<std::uint8_t>(value >> 7 & 0x7F)};
}

// Neighbours are compared by their written times, while the length is the played one. A missing
// neighbour counts as far away.
bool takes_expression(const PlayedNote& note, const MidiNote* previous, const MidiNote* next) {
  const auto& written = note.written;
  const bool detached = (!previous || previous->end < written.start - detached_seconds) &&
                        (!next || next->start > written.end + detached_seconds);
  return detached && note.amount >= least_amount && note.end - note.start >= shortest_bent_note &&
         written.program != muted_guitar && written.program != tremolo_strings;
}

bool is_scooped(const PlayedNote& note, const MidiNote* previous) {
  if (note.family != Family::guitar) return false;
  const bool after_rest = !previous || note.written.start - previous->end > 0.12;
  // After a rest the second draw gives another chance, so about 1 - 0.3 * 0.8 = 76% of such notes
  // are scooped, against 20% of the others.
  return (after_rest && note.dice.uniform(Draw::scoop_after_rest) < 0.7) ||
         note.dice.uniform(Draw::scoop) < 0.2;
}

// Slides up into the note from about a semitone below.
void add_scoop(std::vector<SmfEvent>& bends, const PlayedNote& note) {
  constexpr int steps = 6;
  constexpr double seconds = 0.07;
  constexpr double lead = 0.0005;  // so that the note starts bent
  // At full amount the depth lies between 2457 and 5734 units; 4096 is a semitone at the usual
  // bend range of two.
  const auto depth = std::trunc((0.6 + 0.8 * note.dice.uniform(Draw::scoop_depth)) * 4096 * note.amount);
  for (int step = 0; step <= steps; ++step) {
    const auto done = static_cast<double>(step) / steps;
    // The square makes the slide fast at first and gentle at its end: at step 3 of 6 a quarter of
    // the depth is left, and at step 6 nothing.
    bends.push_back(
        bend(note, note.start - lead + done * seconds, -saturate<int>(depth * (1 - done) * (1 - done))));
  }
}

void add_vibrato(std::vector<SmfEvent>& bends, const PlayedNote& note, const Vibrato& vibrato) {
  constexpr double step_seconds = 0.02;
  constexpr double swell_seconds = 0.3;
  const auto hertz = 5 + note.dice.uniform(Draw::vibrato_rate);
  // The delays are longer than a scoop lasts, so the two shapes do not overlap.
  const auto from = note.start + vibrato.delay;
  const auto until = note.end - 0.03;
  for (double elapsed = 0; from + elapsed < until; elapsed += step_seconds) {
    const auto depth = vibrato.depth * note.amount * std::min(elapsed / swell_seconds, 1.0);
    bends.push_back(
        bend(note, from + elapsed, round_to<int>(depth * std::sin(2 * std::numbers::pi * hertz * elapsed))));
  }
  // Lands 0.03 s before the note ends, so the pitch is back at the centre by the release.
  bends.push_back(bend(note, until, 0));
}

}  // namespace

void add_pitch_expression(std::vector<SmfEvent>& bends, std::span<const PlayedNote> line,
                          double song_seconds) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto& note = line[i];
    const auto* previous = i > 0 ? &line[i - 1].written : nullptr;
    const auto* next = i + 1 < line.size() ? &line[i + 1].written : nullptr;
    const auto vibrato = vibrato_of(note.family);
    // A family without a vibrato gets no scoop either.
    if (!vibrato || !takes_expression(note, previous, next)) continue;

    if (is_scooped(note, previous)) add_scoop(bends, note);
    if (note.end - note.start >= vibrato->shortest_note && song_seconds <= longest_song_with_vibrato) {
      add_vibrato(bends, note, *vibrato);
    }
  }
}

}  // namespace zov::synth::human
