/*
 * Turns drum patterns counted in beats into hits at absolute seconds. Both builders pick a
 * pattern, by tempo or by the user's locked choice for a medley, and lay_out() places its beats
 * with a Pace. A medley fill is fixed at its start and a chorus fill at its end. Hits come out
 * latest first, so the next one due is at the back.
 */
#include "flow/fill_plan.h"

#include <algorithm>

#include "config/settings.h"
#include "zov_base/numeric.h"

namespace zov::player {
namespace {

constexpr double lowest_bpm = 50;
constexpr double highest_bpm = 200;
constexpr double slowest_fill_bpm = 105;
constexpr double highest_outgoing_bpm = 240;
constexpr double slow_down_ratio = 1.12;

// The beat's length changes evenly from the fill's start to its end.
struct Pace {
  double first_beat = 0;  // seconds
  double last_beat = 0;

  // The sum of beat lengths that change linearly: over 4 beats from 0.4 to 0.6 seconds, beat 2
  // falls at 0.8 + 0.1 = 0.9 and beat 4 at 1.6 + 0.4 = 2.
  double seconds_to(double beat, double length) const {
    return length > 0 ? first_beat * beat + (last_beat - first_beat) * beat * beat / (2 * length) : 0;
  }
};

Pace pace_of(const FillRequest& request) {
  const double bpm = bounded(request.bpm, lowest_bpm, highest_bpm);
  // With no outgoing tempo this is 50, which can never pass 1.12 times a bpm of at least 50, so
  // the pace stays even.
  const double outgoing = bounded(request.outgoing_bpm.value_or(0), lowest_bpm, highest_outgoing_bpm);
  if (outgoing > slow_down_ratio * bpm) return {60 / outgoing, 60 / bpm};
  return {fill_beat(bpm), fill_beat(bpm)};
}

const MedleyFill& fill_for_tempo(double bpm) {
  enum Row : std::size_t { standard, ballad, dance };
  // The table's first three patterns must keep the order of Row.
  return medley_fills()[bpm < 90 ? ballad : bpm >= 135 ? dance : standard];
}

const MedleyFill& chosen_fill(const config::Settings& settings, double bpm) {
  if (!settings.medley.detail || !settings.medley.lock_fill || settings.medley.fill == 0) {
    return fill_for_tempo(bpm);
  }
  // The setting counts from 1, and a number past the table takes the last pattern.
  return medley_fills()[std::min(settings.medley.fill, medley_fills().size()) - 1];
}

FillPlan lay_out(std::span<const FillHit> hits, double length, double start, Pace pace) {
  FillPlan plan{.end = start + pace.seconds_to(length, length)};
  for (const FillHit& hit : hits) {
    plan.hits.push_back({start + pace.seconds_to(hit.beat, length), hit.note, hit.velocity});
  }
  // Needed because the medley's pulse hits are appended after the pattern's own.
  std::ranges::stable_sort(plan.hits, {}, &TimedHit::time);
  std::ranges::reverse(plan.hits);
  return plan;
}

}  // namespace

FillPlan build_medley_fill(const config::Settings& settings, const FillRequest& request) {
  const MedleyFill& fill = chosen_fill(settings, request.bpm);
  std::vector<FillHit> hits(fill.hits.begin(), fill.hits.end());
  if (!request.landing) std::erase_if(hits, [&](const FillHit& hit) { return hit.beat >= fill.beats; });
  for (int half_beat = 0; half_beat < 2 * fill.beats; ++half_beat) hits.push_back(pulse_hit(half_beat));
  return lay_out(hits, fill.beats, request.start, pace_of(request));
}

FillPlan build_chorus_fill(double bpm, double end) {
  const MedleyFill& fill = fill_for_tempo(bpm);
  const double beat = fill_beat(bpm);
  return lay_out(fill.hits, fill.beats, end - chorus_fill_seconds(bpm), {beat, beat});
}

double chorus_fill_seconds(double bpm) {
  // Must use the same pattern and beat as build_chorus_fill(), or the fill would miss its end.
  return fill_for_tempo(bpm).beats * fill_beat(bpm);
}

double fill_beat(double bpm) {
  // A song at 60 is filled as if at 105, with beats of 0.57 seconds instead of 1.
  return 60 / bounded(bpm, slowest_fill_bpm, highest_bpm);
}

FillHit pulse_hit(int half_beat) {
  constexpr std::uint8_t closed_hat = 42;
  constexpr std::uint8_t on_beat = 78;
  constexpr std::uint8_t off_beat = 58;
  return {half_beat / 2.0, closed_hat, half_beat % 2 == 0 ? on_beat : off_beat};
}

}  // namespace zov::player
