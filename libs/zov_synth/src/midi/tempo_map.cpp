/*
 * Converts ticks to seconds through a list of segments, each with its start tick, start time and
 * tempo. The constructor builds the list in tick order and calls `seconds_at` on the segments so
 * far to time the next one. Time-code files need a single segment, because their ticks have a
 * fixed length.
 */
#include "midi/tempo_map.h"

#include <algorithm>

namespace zov::synth::smf {
namespace {

constexpr double microseconds_per_second = 1e6;
constexpr double default_tempo = 500'000;
constexpr std::uint16_t time_code_flag = 0x8000;
constexpr std::size_t most_beats = 50'000;

double time_code_ticks_per_second(std::uint16_t division) {
  // The high byte is the negated frame rate, the low byte the ticks per frame: 0xE728 is 25 frames
  // of 40 ticks, or 1000 ticks per second.
  const int frames = -static_cast<std::int8_t>(division >> 8);
  const double frames_per_second = frames == 29 ? 29.97 : frames;
  return frames_per_second * std::max(division & 0xFF, 1);
}

}  // namespace

TempoMap::TempoMap(std::uint16_t division, std::vector<TempoChange> changes) {
  std::ranges::stable_sort(changes, {}, &TempoChange::tick);
  if (!changes.empty() && changes.front().tick == 0) {
    start_bpm_ = 60 * microseconds_per_second / changes.front().microseconds_per_quarter;
  }
  if (division & time_code_flag) {
    segments_.push_back(
        {.microseconds = microseconds_per_second, .ticks = time_code_ticks_per_second(division)});
    return;
  }

  ticks_per_quarter_ = std::max<std::uint64_t>(division, 1);
  const auto quarter = static_cast<double>(ticks_per_quarter_);
  // This segment at tick 0 ensures that `seconds_at` finds one at or before any tick.
  segments_.push_back({.microseconds = default_tempo, .ticks = quarter});
  for (const auto& change : changes) {
    segments_.push_back({.tick = change.tick,
                         .seconds = seconds_at(change.tick),
                         .microseconds = static_cast<double>(change.microseconds_per_quarter),
                         .ticks = quarter});
  }
}

double TempoMap::seconds_at(std::uint64_t tick) const {
  // The last segment that starts at or before the tick; where several start together, the latest
  // added wins.
  const auto& segment = *std::prev(std::ranges::upper_bound(segments_, tick, {}, &Segment::tick));
  const auto ticks = static_cast<double>(tick - segment.tick);
  // At 480 ticks per quarter and the default tempo, tick 960 is 960 * 500000 / 1e6 / 480 = 1
  // second.
  return segment.seconds + ticks * segment.microseconds / microseconds_per_second / segment.ticks;
}

std::vector<double> TempoMap::beats(std::uint64_t last_tick) const {
  std::vector<double> times;
  // With a step of 0 the loop would stay at tick 0 and fill the list with one time.
  if (ticks_per_quarter_ == 0) return times;
  for (std::uint64_t tick = 0; tick <= last_tick && times.size() < most_beats; tick += ticks_per_quarter_) {
    times.push_back(seconds_at(tick));
  }
  return times;
}

}  // namespace zov::synth::smf
