// Any text is refused, or gives a rig that the next start reads back unchanged and that lights only the
// channels of the universe.
#include "config/lights.h"
#include "lights/dmx.h"
#include "zov_base/bytes.h"
#include "zov_base/panic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov::lights;
  const auto config = config_from_json(zov::text_of({data, size}));
  if (!config) return 0;
  const auto saved = config_to_json(*config);
  const auto reloaded = config_from_json(saved);
  zov::ensure(reloaded && config_to_json(*reloaded) == saved, "a saved rig does not read back");

  for (const double time : {0.0, 0.3, 1e9}) {
    const Frame frame = light_frame(*config, {.time = time, .identify = config->fixtures.size() / 2});
    zov::ensure(frame.colours.size() == config->fixtures.size(), "a fixture has no colour");
  }
  dotted_ipv4(config->ip);
  return 0;
}
