/*
 * Shapes sustained notes into phrases that swell, fade and breathe. `mark_phrases` runs first over
 * the whole line and stores in each sustained note its position and whether it ends a phrase.
 * `play_sustained` then takes one chord at a time and turns those marks, the beat and the family's
 * style into velocity, start and end. The cutting into phrases uses written times, so what has
 * already been played does not affect it.
 */
#include "feel/phrasing.h"

#include <numbers>

namespace zov::synth::human {
namespace {

constexpr double shortest_rest_seconds = 0.12;

struct Style {
  double lateness = 0;  // seconds
  double timing_jitter = 0;
  double velocity_jitter = 0;
  double beat_accent = 0;
  double arch = 0;    // velocity gained at the height of a phrase, and lost at its ends
  double breath = 0;  // seconds taken off the last note of a phrase
  double legato = 0;  // seconds by which a note overlaps the next
};

Style style_of(Family family) {
  constexpr Style strings{.lateness = 0.004,
                          .timing_jitter = 0.006,
                          .velocity_jitter = 5,
                          .beat_accent = 2,
                          .arch = 6,
                          .legato = 0.02};
  constexpr Style winds{.lateness = 0.002,
                        .timing_jitter = 0.005,
                        .velocity_jitter = 6,
                        .beat_accent = 3,
                        .arch = 9,
                        .breath = 0.035};
  constexpr Style synth{.timing_jitter = 0.003, .velocity_jitter = 3, .arch = 3};
  return family == Family::strings ? strings : family == Family::winds ? winds : synth;
}

// From -1 at both ends to 1 a little after the middle.
double arch_at(double position) {
  return 2 * std::sin(std::numbers::pi * std::pow(position, 1.4)) - 1;
}

Line first_phrase(Line line, double rest) {
  std::size_t length = 1;
  // Measures the rest from the latest end so far, so a long held note bridges the gaps between
  // shorter ones above it.
  for (auto sounds_until = line.front().written.end; length < line.size(); ++length) {
    const auto& note = line[length];
    if (!is_sustained(note.family) || note.written.start > sounds_until + rest) break;
    sounds_until = std::max(sounds_until, note.written.end);
  }
  return line.first(length);
}

void mark(Line phrase) {
  std::vector<int> onsets(phrase.size());
  for (std::size_t i = 1; i < phrase.size(); ++i) {
    const bool is_new = phrase[i].written.start - phrase[i - 1].written.start > chord_seconds;
    onsets[i] = onsets[i - 1] + (is_new ? 1 : 0);
  }
  const auto last = onsets.back();
  for (std::size_t i = 0; i < phrase.size(); ++i) {
    // Notes struck together share a position: onsets 0, 1, 1, 2 become 0, 0.5, 0.5, 1. With fewer
    // than three onsets there is no arch, and the position stays unset.
    if (last >= 2) phrase[i].phrase_position = static_cast<double>(onsets[i]) / last;
    phrase[i].ends_phrase = onsets[i] == last;
  }
}

double shaped_end(const PlayedNote& note, double end, const PlayedNote* next, const Style& style) {
  // The end of the line counts as a rest, so its last note can breathe too.
  const auto gap = next ? next->written.start - note.written.end : shortest_rest_seconds;
  if (note.ends_phrase && gap >= shortest_rest_seconds) return end - style.breath * note.amount;
  // A repeated key is left out, since its own overlap would collide with the next stroke.
  const bool leads_on = next && next->written.key != note.written.key && gap >= -0.02 && gap < 0.1;
  // A note written until 1.0 with the next at 1.05 and an amount of 0.5 is held until at least
  // 1.06 by strings.
  if (style.legato > 0 && leads_on) return std::max(end, next->written.start + style.legato * note.amount);
  return end;
}

}  // namespace

void mark_phrases(Line line, const Groove& groove) {
  // At 120 beats a minute a phrase breaks after a rest longer than 0.25 s.
  const auto rest = std::max(groove.beat_seconds() / 2, shortest_rest_seconds);
  while (!line.empty()) {
    const auto phrase = is_sustained(line.front().family) ? first_phrase(line, rest) : Line{};
    if (!phrase.empty()) mark(phrase);
    // Notes that are not sustained are passed over one by one, which also makes sure that the loop
    // ends.
    line = line.subspan(std::max<std::size_t>(phrase.size(), 1));
  }
}

void play_sustained(Line chord, const PlayedNote* next, const Groove& groove) {
  const auto style = style_of(chord.front().family);
  for (auto& note : chord) {
    auto accent = note.jitter(Draw::velocity, style.velocity_jitter);
    if (groove.place_of(note.written.start).within_of_beat(0.1)) accent += style.beat_accent;
    if (note.phrase_position) accent += style.arch * arch_at(*note.phrase_position);
    note.strike(accent);

    const auto shift = (style.lateness + note.jitter(Draw::timing, style.timing_jitter)) * note.amount;
    note.play_between(note.written.start + shift,
                      shaped_end(note, note.written.end + shift / 2, next, style));
  }
}

}  // namespace zov::synth::human
