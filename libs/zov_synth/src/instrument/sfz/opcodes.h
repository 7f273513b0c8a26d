// What the opcodes of an SFZ region mean.
#pragma once

#include "instrument/sfz/parser.h"
#include "zov_synth/instrument/region.h"

namespace zov::synth::sfz {

// A sample with what its own file says about playing it.
struct Source {
  SharedSample sample;
  float sample_rate = 0;
  std::optional<SampleLoop> loop;
  std::optional<std::uint8_t> root_key;
};

// A number, or a note name such as "c#4", where c4 is 60. The result need not be a MIDI key.
std::optional<std::int32_t> parse_key_value(std::string_view text);

// The semitones by which the control header moves every key.
std::int64_t key_offset(const Opcodes& control);

// Nothing for a region that is switched off by a negative `hikey` or `end`.
std::optional<Region> make_region(const Opcodes& opcodes, const Source& source, std::int64_t key_offset);

}  // namespace zov::synth::sfz
