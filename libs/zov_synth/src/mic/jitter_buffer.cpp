// The render side of the voice ring. Capture and output run on different clocks, so the ring keeps a cushion:
// deeper after it has run dry, shallower again after a long calm.
#include "zov_synth/mic/mic_shared.h"

namespace zov::synth {
namespace {

constexpr std::array<std::size_t, 3> smallest_cushion_ms{1, 4, 10};  // by latency preset
constexpr std::size_t largest_cushion_ms = 60;
constexpr std::size_t growth_ms = 2;
constexpr std::size_t shrinkage_ms = 1;
constexpr std::uint32_t calm_blocks = 3000;

// A backlog this far beyond the cushion is cut in one step.
constexpr std::size_t backlog_ms = 40;
constexpr std::size_t kept_backlog_ms = 5;

constexpr float latency_smoothing = 0.05f;

void add_from(Ring<Frame>& ring, StereoSpan block, float gain) {
  std::array<Frame, 256> frames;
  for (std::size_t done = 0; done < block.size();) {
    const auto count = ring.read(std::span(frames).first(std::min(frames.size(), block.size() - done)));
    if (count == 0) return;
    for (std::size_t i = 0; i < count; ++i) block.add(done + i, frames[i] * gain);
    done += count;
  }
}

}  // namespace

void mic::process(MicShared& shared, StereoSpan block, float gain) {
  if (!shared.running) return;
  const std::size_t rate = shared.out_rate;
  const auto frames_in = [rate](std::size_t ms) { return static_cast<std::uint32_t>(rate * ms / 1000); };
  const auto smallest = frames_in(smallest_cushion_ms[latency_preset(shared)]);
  const auto cushion = std::clamp(shared.target_fill.load(), smallest, frames_in(largest_cushion_ms));
  const auto wanted = block.size() + cushion;

  auto available = shared.voice.size();
  if (!shared.primed && available < wanted) return;
  shared.primed = true;
  if (available > wanted + frames_in(backlog_ms)) {
    const auto kept = wanted + frames_in(kept_backlog_ms);
    shared.voice.skip(available - kept);
    available = kept;
  }
  const float latency_ms = static_cast<float>(available) * 1000 / static_cast<float>(rate);
  shared.latency_ms = shared.latency_ms + (latency_ms - shared.latency_ms) * latency_smoothing;

  add_from(shared.voice, block.first(std::min(available, block.size())), gain);

  if (available < block.size()) {
    shared.primed = false;
    shared.good_blocks = 0;
    shared.target_fill = cushion + frames_in(growth_ms);
  } else if (++shared.good_blocks >= calm_blocks) {
    shared.good_blocks = 0;
    shared.target_fill = std::max(cushion - frames_in(shrinkage_ms), smallest);
  }
}

}  // namespace zov::synth
