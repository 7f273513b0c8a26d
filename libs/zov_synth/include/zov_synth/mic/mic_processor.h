// The capture thread's side of the live inputs: meters the device, runs both strips and feeds the voice ring.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace zov::synth {

struct MicShared;

class MicProcessor {
 public:
  MicProcessor(float capture_rate, float output_rate, std::shared_ptr<MicShared> shared);
  ~MicProcessor();

  // One captured buffer. Never allocates or waits.
  void process(std::span<const float> interleaved, std::size_t channels);

 private:
  class Chain;
  std::unique_ptr<Chain> chain_;
};

}  // namespace zov::synth
