// From the ticks of a MIDI file to seconds.
#pragma once

#include <cstdint>
#include <vector>

namespace zov::synth::smf {

struct TempoChange {
  std::uint64_t tick = 0;
  std::uint32_t microseconds_per_quarter = 0;
};

class TempoMap {
 public:
  // `division` as in the file's header. Of several changes at one tick, the last holds.
  TempoMap(std::uint16_t division, std::vector<TempoChange> changes);

  double seconds_at(std::uint64_t tick) const;
  double start_bpm() const { return start_bpm_; }
  // The time of each quarter note up to `last_tick`. Time-code files have none.
  std::vector<double> beats(std::uint64_t last_tick) const;

 private:
  // From `tick` on, `ticks` ticks last `microseconds`.
  struct Segment {
    std::uint64_t tick = 0;
    double seconds = 0;
    double microseconds = 0;
    double ticks = 1;
  };

  std::vector<Segment> segments_;
  std::uint64_t ticks_per_quarter_ = 0;  // 0 for time code
  double start_bpm_ = 120;
};

}  // namespace zov::synth::smf
