// The timing of a Standard MIDI File: its time base, tempo changes and length. Notes are not collected.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "zov_base/bytes.h"
#include "zov_ncnparser/error.h"

namespace zov::ncn {

struct Metrical {
  bool operator==(const Metrical&) const = default;
};

struct Smpte {
  double fps = 0;
  std::uint16_t ticks_per_frame = 0;

  bool operator==(const Smpte&) const = default;
};

using MidiTiming = std::variant<Metrical, Smpte>;

struct TempoChange {
  std::uint32_t tick = 0;
  std::uint32_t micros_per_quarter = 0;  // never 0

  bool operator==(const TempoChange&) const = default;
};

struct NcnMidi {
  std::uint16_t format = 0;  // this and `tracks` as the header claims them
  std::uint16_t tracks = 0;
  MidiTiming timing;
  std::uint16_t ticks_per_quarter = 1;  // at least 1; 96 for SMPTE files
  std::vector<TempoChange> tempos;      // by tick; equal ticks in file order
  std::uint32_t length = 0;             // tick of the last event other than End of Track
};

// Reads plain or RIFF "RMID" data. Only a missing header fails; a damaged track is read as far as it goes.
Result<NcnMidi, NcnError> parse_midi(ByteSpan bytes);
// Whether `parse_midi` reads these bytes, found from their header alone.
bool has_midi_header(ByteSpan bytes);
// Also accepts junk in front of the header, which files in the wild have.
Result<NcnMidi, NcnError> read_midi_file(std::string_view path);
// The bytes from the first "MThd" on, or all of them when there is none.
ByteSpan from_first_header(ByteSpan bytes);

// Turns the ticks of one file into seconds.
class TickClock {
 public:
  explicit TickClock(const NcnMidi& midi);

  double seconds(std::uint64_t tick) const;

 private:
  struct Stretch {
    std::uint32_t tick;
    std::uint32_t micros_per_quarter;
    double start;  // seconds
  };
  double seconds_within(const Stretch& stretch, std::uint64_t tick) const;

  std::optional<double> smpte_ticks_per_second_;
  double ticks_per_quarter_;
  std::vector<Stretch> stretches_;  // the first starts at tick 0
};

}  // namespace zov::ncn
