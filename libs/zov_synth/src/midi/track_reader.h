// The events of one MTrk chunk, still timed in ticks.
#pragma once

#include "midi/tempo_map.h"
#include "zov_synth/midi/smf.h"

namespace zov::synth::smf {

struct TickEvent {
  std::uint64_t tick = 0;
  SmfEvent event;
};

struct Track {
  std::string name;
  std::vector<TickEvent> events;
  std::vector<TempoChange> tempo_changes;
  std::uint64_t last_tick = 0;  // of the last channel message or the end-of-track mark
};

// Never fails: damage ends the track, and what came before it stays.
Track read_track(ByteSpan data);

}  // namespace zov::synth::smf
