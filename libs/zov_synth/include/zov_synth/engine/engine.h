// The synthesizer engine. It belongs to the thread that renders; everyone else sends it commands and reads
// its `EngineLive`.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "zov_synth/engine/engine_link.h"
#include "zov_synth/engine/sizes.h"

namespace zov::synth {

struct EngineState;

class Engine {
 public:
  // One output pair's share of the last block.
  struct Output {
    std::span<const float> left;
    std::span<const float> right;
  };

  // `bus_count` is the device's stereo pairs, held to 1..`max_buses`. Every buffer and table is built here.
  Engine(float rate, EngineLink link, std::size_t bus_count = 1);
  Engine(Engine&&) noexcept;
  Engine& operator=(Engine&&) noexcept;
  ~Engine();

  // Applies the waiting commands, renders up to `max_block_frames` and returns the song position after
  // them. Never allocates, frees, locks or waits.
  double render(std::size_t frames);

  std::size_t bus_count() const;
  // `pair` is below `bus_count()`; pair 0 is the main mix.
  Output bus(std::size_t pair) const;

 private:
  std::unique_ptr<EngineState> state_;
};

}  // namespace zov::synth
