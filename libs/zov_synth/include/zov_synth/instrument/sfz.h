// SFZ instruments: a text that maps keys and velocities to sample files.
#pragma once

#include "zov_base/result.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::synth::sfz {

// Lenient: unknown opcodes are ignored, and a missing sample or include becomes a warning.
// Fails only when the file cannot be read or no region is left to play.
Result<Instrument> load(std::string_view path);

}  // namespace zov::synth::sfz
