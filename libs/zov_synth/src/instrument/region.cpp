/*
 * Makes a region over a whole sample, and forces a region's bounds into order and inside its
 * sample.
 */
#include "zov_synth/instrument/region.h"

#include <utility>

namespace zov::synth {

Region whole_sample_region(SharedSample sample, float sample_rate) {
  // Read first, because the sample is moved from below.
  const auto frames = sample->frames;
  return {.sample = std::move(sample), .sample_rate = sample_rate, .end = frames, .loop_end = frames};
}

void normalise(Region& region) {
  constexpr std::uint64_t shortest_loop = 2;

  // Each bound is limited by those settled before it, so the order matters. With 100 frames, end
  // 500 and offset 200 become 100 and 99.
  region.end = std::min<std::uint64_t>(region.end, region.sample->frames);
  region.offset = region.end == 0 ? 0 : std::min(region.offset, region.end - 1);
  region.loop_end = std::clamp(region.loop_end, region.offset, region.end);
  region.loop_start = std::clamp(region.loop_start, region.offset, region.loop_end);
  if (region.loops() && region.loop_end - region.loop_start < shortest_loop)
    region.loop_mode = LoopMode::none;
  if (region.lokey > region.hikey) std::swap(region.lokey, region.hikey);
  if (region.lovel > region.hivel) std::swap(region.lovel, region.hivel);
}

}  // namespace zov::synth
