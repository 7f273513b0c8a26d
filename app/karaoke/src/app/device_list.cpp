/*
 * Lists the output devices of a sound backend as text, with a star before the default one.
 */
#include "app/device_list.h"

#include <fmt/format.h>

#include "zov_platform/system_info.h"

namespace zov::player {

std::string device_list(synth::audio::AudioBackend& backend) {
  // A failed query reads as an empty list.
  const auto devices =
      backend.devices(synth::audio::Direction::output).value_or(std::vector<synth::audio::Device>());
  // Names the host when no device can tell it.
  const auto* const usual_host = platform::this_system() == platform::System::windows ? "WASAPI" : "ALSA";
  auto text = fmt::format("Audio host: {}\n", devices.empty() ? usual_host : devices.front().host);
  for (const auto& device : devices)
    text += fmt::format("  {} {}\n", device.is_default ? '*' : ' ', device.name);
  return text;
}

}  // namespace zov::player
