/*
 * Turns MIDI ticks into seconds, at one fixed rate under SMPTE timing, or else from a list of
 * constant-tempo stretches that the constructor builds once and each lookup searches.
 */
#include <algorithm>

#include "zov_ncnparser/midi.h"

namespace zov::ncn {

namespace {

constexpr std::uint32_t default_micros_per_quarter = 500'000;
constexpr double micros_per_second = 1e6;

}  // namespace

TickClock::TickClock(const NcnMidi& midi) : ticks_per_quarter_(std::max<int>(midi.ticks_per_quarter, 1)) {
  if (const auto* smpte = std::get_if<Smpte>(&midi.timing)) {
    smpte_ticks_per_second_ = std::max<int>(smpte->ticks_per_frame, 1) * smpte->fps;
    return;
  }
  stretches_.reserve(midi.tempos.size() + 1);
  // The default tempo holds from tick 0, so `seconds` finds a stretch at or before any tick.
  stretches_.push_back({.tick = 0, .micros_per_quarter = default_micros_per_quarter, .start = 0});
  for (const auto& change : midi.tempos) {
    // Each start builds on the stretch before it, so the tempos must come in tick order: `tick -
    // stretch.tick` is unsigned and would wrap.
    const double start = seconds_within(stretches_.back(), change.tick);
    stretches_.push_back({change.tick, change.micros_per_quarter, start});
  }
}

double TickClock::seconds(std::uint64_t tick) const {
  if (smpte_ticks_per_second_) return static_cast<double>(tick) / *smpte_ticks_per_second_;
  const auto following = std::ranges::upper_bound(stretches_, tick, {}, &Stretch::tick);
  return seconds_within(*std::prev(following), tick);
}

double TickClock::seconds_within(const Stretch& stretch, std::uint64_t tick) const {
  const auto ticks = static_cast<double>(tick - stretch.tick);
  return stretch.start + ticks * stretch.micros_per_quarter / micros_per_second / ticks_per_quarter_;
}

}  // namespace zov::ncn
