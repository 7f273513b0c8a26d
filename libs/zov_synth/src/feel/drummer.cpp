/*
 * Gives drum hits and tuned percussion small shifts in time and accents in velocity. `play_drums`
 * takes a whole line, looks up a style for each key and tracks the alternating hands of every drum
 * separately. `Percussionist` gets one chord per call and carries the hand and the last start over
 * to the next. Both need their notes in time order, since quick strokes are found from the
 * distance to the previous start.
 */
#include "feel/drummer.h"

#include <utility>

namespace zov::synth::human {
namespace {

constexpr double double_stroke_seconds = 0.26;
constexpr double roll_seconds = 0.13;
constexpr int loudest_ghost_note = 50;

struct DrumStyle {
  double on_beat = 0;  // velocity accents
  double on_second_eighth = 0;
  double elsewhere = 0;
  double lateness = 0;  // seconds
  double jitter = 0.003;
};

DrumStyle style_of(int key) {
  const auto is_any = [key](std::initializer_list<int> keys) { return std::ranges::count(keys, key) > 0; };
  constexpr DrumStyle kick{.on_beat = 4};
  constexpr DrumStyle snare{.lateness = 0.003, .jitter = 0.004};
  constexpr DrumStyle tom{.lateness = 0.002, .jitter = 0.004};
  constexpr DrumStyle closed_hi_hat{.on_beat = 8, .elsewhere = -8, .lateness = -0.001, .jitter = 0.004};
  constexpr DrumStyle open_hi_hat{.on_beat = 5, .on_second_eighth = -2, .elsewhere = -2, .jitter = 0.004};
  constexpr DrumStyle crash{.on_beat = 2, .on_second_eighth = 2, .elsewhere = 2, .jitter = 0.005};
  constexpr DrumStyle ride{.on_beat = 5, .on_second_eighth = -3, .elsewhere = -3, .jitter = 0.005};

  if (is_any({35, 36})) return kick;
  if (is_any({37, 38, 39, 40})) return snare;
  if (is_any({41, 43, 45, 47, 48, 50})) return tom;
  if (is_any({42, 44})) return closed_hi_hat;
  if (is_any({46})) return open_hi_hat;
  if (is_any({49, 52, 55, 57})) return crash;
  if (is_any({51, 53, 59})) return ride;
  return {};
}

// The beat is tested first and reaches over both edges: phase 0.97 counts as on the beat, being
// above 0.94. The second eighth is measured from the song's swing, not from 0.5.
double accent_at(const DrumStyle& style, const Place& place) {
  constexpr double reach = 0.06;
  if (place.within_of_beat(reach)) return style.on_beat;
  return place.swing_distance < reach ? style.on_second_eighth : style.elsewhere;
}

// Quick strokes on one drum alternate between the hands.
class Sticking {
 public:
  bool is_weak_stroke(double time) {
    // Strokes at 0, 0.1, 0.2 and 0.6 s come out strong, weak, strong, strong, as a gap of 0.26 s
    // or more starts again with the strong hand. The first stroke is strong because its distance
    // from `never` is infinite.
    weak_ = time - last_time_ < double_stroke_seconds && !weak_;
    last_time_ = time;
    return weak_;
  }

 private:
  double last_time_ = never;
  bool weak_ = false;
};

}  // namespace

void play_drums(Line line, const Groove& groove) {
  std::array<Sticking, midi::key_count> drums;
  for (auto& note : line) {
    const auto& written = note.written;
    const auto style = style_of(written.key);
    auto accent = note.jitter(Draw::velocity, 6) + accent_at(style, groove.place_of(written.start));
    if (drums[written.key % midi::key_count].is_weak_stroke(written.start)) accent -= 6;
    // A ghost note may get softer freely but gains at most 4, so an accent on the beat does not
    // lift it out of the background.
    if (written.velocity <= loudest_ghost_note) accent = std::min(accent, 4.0);
    note.strike(accent);

    // Start and end move together, which keeps the written length. For a snare with a jitter of
    // 0.002 and an amount of 0.5 the shift is (0.003 + 0.002) * 0.5 = 0.0025 s.
    const auto shift = (style.lateness + note.jitter(Draw::timing, style.jitter)) * note.amount;
    note.play_between(written.start + shift, written.end + shift, 0.01);
  }
}

// The top note leads; the others follow a little later and softer.
void Percussionist::play(Line chord, const Groove& groove) {
  const auto& first = chord.front();
  const auto start = first.written.start;
  // Drawn once from the first note, so that the chord moves as a whole and only `lag` spreads it.
  const auto chord_shift = first.jitter(Draw::timing, 0.004);
  const bool weak_hand = std::exchange(weak_hand_, !weak_hand_);
  const bool rolling = start - std::exchange(previous_start_, start) < roll_seconds;
  // A chord on the beat within a roll gets 4 - 2 = 2; a single note by the weak hand then drops to
  // -1, before its jitter.
  const double chord_accent = (groove.place_of(start).within_of_beat(0.08) ? 4 : 0) - (rolling ? 2 : 0);

  const auto notes = in_key_order(chord, std::greater{});
  for (auto* note : notes) {
    const bool leads = note == notes.front();
    const bool softer = !leads || (weak_hand && notes.size() == 1);
    note->strike(note->jitter(Draw::velocity, 5) + chord_accent - (softer ? 3 : 0));

    const auto lag = leads ? 0 : 0.002 + 0.004 * note->dice.uniform(Draw::spread);
    const auto shift = (chord_shift + lag) * note->amount;
    note->play_between(note->written.start + shift, note->written.end + shift, 0.02);
  }
}

}  // namespace zov::synth::human
