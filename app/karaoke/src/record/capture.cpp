/*
 * Takes or discards whatever the capture holds at the moment of the call.
 */
#include "record/capture.h"

#include "zov_synth/engine/engine_live.h"

namespace zov::player {

std::vector<float> take_capture_buffer(synth::EngineLive& live) {
  // Clearing the lowest bit takes whole left-right pairs only: 7 waiting samples give 6.
  std::vector<float> samples(live.capture.size() & ~std::size_t{1});
  samples.resize(live.capture.read(samples));
  return samples;
}

void clear_capture_buffer(synth::EngineLive& live) {
  live.capture.skip(live.capture.size());
}

}  // namespace zov::player
