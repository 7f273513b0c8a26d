// Loads an instrument of any kind. This takes seconds for a large bank, so call it from a loader thread.
#pragma once

#include "zov_base/result.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::synth::instrument {

// A folder is a drum kit; a file is read as its extension says: wav, sfz, sf2, sf3 or zovsf.
Result<Instrument> load(std::string_view path);

}  // namespace zov::synth::instrument
