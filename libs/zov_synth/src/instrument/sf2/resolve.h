// From a zone's generators to a region in seconds, hertz and linear gains.
#pragma once

#include "instrument/sf2/zone.h"
#include "zov_synth/instrument/region.h"

namespace zov::synth::sf2 {

// Nothing when the zone's offsets leave no frame to play.
std::optional<Region> resolve(const Zone& zone, const SampleHeader& header, const SharedSample& pool);

}  // namespace zov::synth::sf2
