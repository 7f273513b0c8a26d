// What `--list` prints: the sound host that the player would play through, and its output devices.
#pragma once

#include <string>

#include "zov_synth/device/audio_backend.h"

namespace zov::player {

std::string device_list(synth::audio::AudioBackend& backend);

}  // namespace zov::player
