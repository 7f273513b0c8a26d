/*
 * Wraps decoded values, 16-bit or float, as shared read-only sample data. The vector moves into a
 * shared pointer that the sample keeps as its storage, so the values live as long as the sample
 * does.
 */
#include "zov_synth/instrument/sample.h"

namespace zov::synth {

// `channels` must not be 0, as it divides the count. Values short of a full frame aren't counted:
// 7 values in 2 channels make 3 frames.
SharedSample make_sample(std::vector<std::int16_t> values, std::size_t channels) {
  const auto held = std::make_shared<const std::vector<std::int16_t>>(std::move(values));
  return std::make_shared<const SampleData>(SampleData{.format = SampleFormat::int16,
                                                       .channels = channels,
                                                       .frames = held->size() / channels,
                                                       .int16 = *held,
                                                       .storage = held});
}

SharedSample make_sample(std::vector<float> values, std::size_t channels) {
  const auto held = std::make_shared<const std::vector<float>>(std::move(values));
  return std::make_shared<const SampleData>(SampleData{.format = SampleFormat::float32,
                                                       .channels = channels,
                                                       .frames = held->size() / channels,
                                                       .float32 = *held,
                                                       .storage = held});
}

}  // namespace zov::synth
