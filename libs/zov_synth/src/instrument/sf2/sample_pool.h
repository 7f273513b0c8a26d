// All samples of a SoundFont as one mono run of frames, held in memory once.
#pragma once

#include "instrument/sf2/tables.h"
#include "zov_synth/instrument/sample.h"

namespace zov::synth::sf2 {

// `tables` was read from `file`. Afterwards its sample headers count frames of the pool.
Result<SharedSample> make_sample_pool(const std::shared_ptr<const Bytes>& file, Tables& tables);

// The room that `make_sample_pool` gives each compressed sample before decoding it: the length that its
// stream states, as far as the bank's bound on decoded frames leaves room, so that no header can have more
// reserved than the bank may decode to.
std::vector<std::size_t> planned_lengths(ByteSpan data, const std::vector<SampleHeader>& headers);

// The pool that `make_sample_pool` would make, measured and laid out alike but holding no sample: it counts
// the frames alone, for reading the zones against. A compressed sample counts the frames its stream states,
// as nothing is decoded.
Result<SharedSample> measure_sample_pool(Tables& tables);

}  // namespace zov::synth::sf2
