// SoundFont 2 and 3 files, bare or inside a .zovsf sound bank. Modulators are not read.
#pragma once

#include "zov_base/bytes.h"
#include "zov_base/result.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::synth::sf2 {

Result<Instrument> open(std::string_view path);
Result<Instrument> open_bank(std::string_view path);

// Takes the file over, because 16-bit samples are played from where they lie in it.
// `path` names the instrument when the file does not.
Result<Instrument> parse(Bytes file, std::string_view path);

// What `parse` would refuse, for its reasons, found from the tables and zones alone: no sample is decoded,
// and a compressed one counts as long as its stream says it is.
Result<> check(ByteSpan file);

}  // namespace zov::synth::sf2
