#include "lights/lights_state.h"

#include "app/host.h"

namespace zov::lights {

LightsState::LightsState(const player::Host& host) : file(config_file(host.folders.data)) {}

void load_config(LightsState& lights) {
  lights.loaded = true;
  load_config(lights.file, lights.config);
}

}  // namespace zov::lights
