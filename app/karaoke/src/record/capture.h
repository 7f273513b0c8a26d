// The engine's capture of its main output, which both recorders empty. The output callback fills it
// while `capture_on` is set and never waits for the reader.
#pragma once

#include <vector>

namespace zov::synth {
struct EngineLive;
}

namespace zov::player {

// Left and right interleaved, all that arrived since the last call. The recorder's thread alone calls it
// while a recording runs.
std::vector<float> take_capture_buffer(synth::EngineLive& live);
// Drops what is there, before a recording starts.
void clear_capture_buffer(synth::EngineLive& live);

}  // namespace zov::player
