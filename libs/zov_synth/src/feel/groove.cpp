/*
 * Works out the beat, the swing and the kicks of a song once, so that the players can ask about
 * any moment. The constructor measures the swing from the time-keeping drums and lists each kick
 * with its shift. `place_of` and `kick_near` then answer from that without changing it. `beats_`
 * is a view into the song, which must outlive the `Groove`.
 */
#include "feel/groove.h"

#include <algorithm>

#include "feel/dice.h"
#include "zov_synth/instrument/drum_map.h"

namespace zov::synth::human {
namespace {

constexpr float straight = 0.5f;
constexpr float light_swing = 0.58f;
constexpr float triplet_swing = 0.667f;

constexpr double kick_jitter_seconds = 0.003;
constexpr double kick_reach_seconds = 0.035;

// Before the first beat and after the last, the nearest beat's length goes on for one more.
double beat_phase(double time, std::span<const double> beats, double beat_seconds) {
  if (beats.size() < 2) return time / beat_seconds - std::floor(time / beat_seconds);

  const std::size_t passed = std::ranges::upper_bound(beats, time) - beats.begin();
  const auto nearest = std::clamp<std::size_t>(passed, 1, beats.size() - 1);
  const auto length = std::max(beats[nearest] - beats[nearest - 1], 1e-6);
  const auto start = passed == 0 ? beats.front() - length : beats[passed - 1];
  return bounded((time - start) / length, 0, 0.9999);
}

// The side stick, the hi-hats and the rides.
bool keeps_time(const MidiNote& note) {
  constexpr int keys[] = {37, 42, 44, 46, 51, 53, 59};
  return note.channel == midi::drum_channel && std::ranges::count(keys, note.key) > 0;
}

double beat_length(double bpm) {
  return 60 / bounded(bpm, 30, 300);
}

}  // namespace

std::vector<Kick> kick_jitter(std::span<const MidiNote> notes, float drums_amount) {
  const double amount = bounded(drums_amount, 0, 1);
  std::vector<Kick> kicks;
  for (const auto& note : notes) {
    if (note.channel != midi::drum_channel || DrumMap{}.piece_of(note.key) != DrumPiece::kick) continue;
    // Uses the same draw and the same 0.003 s as the kick's style in `play_drums`; change them
    // together, or the other players follow a different kick. The list keeps the order of the
    // notes, and `kick_near` needs it sorted by time.
    kicks.push_back({note.start, amount * Dice(note).centred(Draw::timing) * kick_jitter_seconds});
  }
  return kicks;
}

float swing_ratio(std::span<const MidiNote> notes, std::span<const double> beats, double beat_seconds) {
  constexpr std::size_t fewest_off_beats = 12;
  constexpr int fewest_swung = 6;

  std::vector<double> phases;
  for (const auto& note : notes) {
    if (!keeps_time(note)) continue;
    const auto phase = beat_phase(note.start, beats, beat_seconds);
    // Keeps the hits around the second eighth; those near the beat say nothing about swing.
    if (phase >= 0.4 && phase < 0.8) phases.push_back(phase);
  }
  if (phases.size() < fewest_off_beats) return straight;

  const auto count_near = [&](double centre, double reach) {
    return static_cast<double>(
        std::ranges::count_if(phases, [=](double p) { return std::abs(p - centre) < reach; }));
  };
  const auto straight_hits = count_near(straight, 0.035);
  const auto light_hits = count_near(light_swing, 0.03);
  const auto triplet_hits = count_near(triplet_swing, 0.035);
  // Swing needs clear evidence: with 12 hits near the triplet, 3 near the light swing and 5 near
  // the middle, 12 is above 7.5 and the triplet wins. Without a clear winner the song counts as
  // straight.
  const auto prevails = [&](double hits) { return hits >= fewest_swung && hits > 1.5 * straight_hits; };
  if (prevails(triplet_hits) && triplet_hits >= light_hits) return triplet_swing;
  return prevails(light_hits) ? light_swing : straight;
}

// The swing is computed from the two members before it, so their order of declaration matters.
Groove::Groove(const Smf& song, std::span<const MidiNote> notes, float drums_amount)
    : beats_(song.beats),
      beat_seconds_(beat_length(song.bpm)),
      swing_(swing_ratio(notes, beats_, beat_seconds_)),
      kicks_(kick_jitter(notes, drums_amount)) {}

Place Groove::place_of(double time) const {
  const auto phase = beat_phase(time, beats_, beat_seconds_);
  return {.phase = phase, .swing_distance = std::abs(phase - swing_)};
}

std::optional<Kick> Groove::kick_near(double time) const {
  const auto first = std::ranges::lower_bound(kicks_, time - kick_reach_seconds, {}, &Kick::time);
  const auto end = std::ranges::upper_bound(kicks_, time + kick_reach_seconds, {}, &Kick::time);
  if (first == end) return std::nullopt;
  // Of two kicks equally far away the earlier one is taken.
  return *std::ranges::min_element(first, end, {},
                                   [=](const Kick& kick) { return std::abs(kick.time - time); });
}

}  // namespace zov::synth::human
