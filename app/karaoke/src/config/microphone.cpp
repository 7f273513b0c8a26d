/*
 * Copies each microphone strip's engine defaults into a list of its own, in strip order, to start
 * the saved strips from.
 */
#include "config/microphone.h"

#include "zov_synth/mic/mic_params.h"

namespace zov::config {

std::vector<std::vector<float>> MicSettings::default_strips() {
  std::vector<std::vector<float>> lists;
  for (std::size_t strip = 0; strip < synth::mic_strip_count; ++strip) {
    const auto values = synth::MicStripParams::defaults(strip).values;
    lists.emplace_back(values.begin(), values.end());
  }
  return lists;
}

}  // namespace zov::config
