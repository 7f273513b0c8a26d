#include "feel/rhythm_section.h"

namespace zov::synth::human {
namespace {

// How a single note departs from the score. The shift is in seconds; the rest is yet to be scaled by the
// amount.
struct Touch {
  double shift = 0;
  double accent = 0;
  double lengthening = 0;
};

Touch guitar_touch(const PlayedNote& note, const Place& place) {
  return {.shift = note.jitter(Draw::timing, 0.007) * note.amount,
          .accent =
              note.jitter(Draw::velocity, 5) + (place.on_beat() ? 4 : 0) - (place.on_second_eighth() ? 4 : 0),
          .lengthening = note.jitter(Draw::ending, 0.006)};
}

// The bass sits just behind the beat, and just behind the kick drum wherever that really falls.
Touch bass_touch(const PlayedNote& note, const Place& place, const Groove& groove) {
  constexpr double lateness = 0.003;
  const double beat_accent = place.on_beat() ? 5 : place.on_second_eighth() ? 0 : -3;
  Touch touch{.shift = (lateness + note.jitter(Draw::timing, 0.004)) * note.amount,
              .accent = note.jitter(Draw::velocity, 4) + beat_accent,
              .lengthening = -0.01 * note.dice.uniform(Draw::shortening)};
  if (const auto kick = groove.kick_near(note.written.start)) {
    const auto behind = (lateness + note.jitter(Draw::behind_kick, 0.002)) * note.amount;
    touch.shift = kick->time + kick->offset + behind - note.written.start;
    touch.accent += 3;
  }
  return touch;
}

Touch keys_touch(const PlayedNote& note, const Place& place) {
  return {.shift = note.jitter(Draw::timing, 0.006) * note.amount,
          .accent = note.jitter(Draw::velocity, 6) + (place.on_beat() ? 3 : 0),
          .lengthening = note.jitter(Draw::ending, 0.01)};
}

// Strikes the notes `step` seconds apart. The whole chord is `shift` late, and let go half as late.
void spread(std::span<PlayedNote* const> notes, double start, double shift, double step, double end_jitter) {
  double place = 0;
  for (auto* note : notes) {
    const auto end = note->written.end + shift / 2 + note->jitter(Draw::ending, end_jitter) * note->amount;
    note->play_between(start + shift + place++ * step, end);
  }
}

}  // namespace

void strum(Line chord, const Groove& groove) {
  const auto& first = chord.front();
  const bool upward = groove.place_of(first.written.start).on_second_eighth();
  auto strings = in_key_order(chord, std::less{});
  if (upward) std::ranges::reverse(strings);

  const auto step = (0.75 + 0.5 * first.dice.uniform(Draw::spread)) * 0.01 * first.amount;
  spread(strings, first.written.start, first.jitter(Draw::timing, 0.005) * first.amount, step, 0.008);

  double spent = 0;  // the pick loses force from string to string
  for (auto* note : strings) {
    note->strike(note->jitter(Draw::velocity, 4) + (upward ? -7 : 4), -spent);
    spent += upward ? 2 : 1;
  }
}

void roll(Line chord) {
  const auto& first = chord.front();
  const auto notes = in_key_order(chord, std::less{});
  const auto step = (0.003 + 0.005 * first.dice.uniform(Draw::spread)) * first.amount;
  spread(notes, first.written.start, first.jitter(Draw::timing, 0.006) * first.amount, step, 0.01);

  for (auto* note : notes) {
    const double voicing = note == notes.front() ? 2 : note == notes.back() ? 6 : -4;
    note->strike(note->jitter(Draw::velocity, 4) + voicing);
  }
}

void Fingers::play(PlayedNote& note, const Place& place, const Groove& groove) {
  const auto touch = note.family == Family::guitar ? guitar_touch(note, place)
                     : note.family == Family::bass ? bass_touch(note, place, groove)
                                                   : keys_touch(note, place);
  note.strike(touch.accent + repetition_accent(note) - (slurs_into(note) ? 12 : 0));
  note.play_between(note.written.start + touch.shift,
                    note.written.end + touch.shift / 2 + touch.lengthening * note.amount);
  previous_ = note.written;
}

// A repeated note on strings is picked with alternate fingers.
double Fingers::repetition_accent(const PlayedNote& note) {
  const bool repeats = note.family != Family::keys && previous_ && previous_->key == note.written.key;
  weak_finger_ = repeats && !weak_finger_;
  if (!repeats) return 0;
  return weak_finger_ ? -5 : 3;
}

// A guitarist hammers on or pulls off to a close neighbour, without picking.
bool Fingers::slurs_into(const PlayedNote& note) const {
  if (note.family != Family::guitar || !previous_) return false;
  const auto frets = std::abs(note.written.key - previous_->key);
  return note.written.start - previous_->end < 0.04 && frets >= 1 && frets <= 4;
}

}  // namespace zov::synth::human
