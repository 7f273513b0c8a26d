// Listing devices, and finding the one that a name in the settings stands for.
#pragma once

#include "zov_synth/device/audio_backend.h"

namespace zov::synth::audio {

// None stands for the system's default device.
using DeviceName = std::optional<std::string>;

// In the back end's order, repeats included; empty when it cannot tell.
std::vector<std::string> output_device_names(AudioBackend& backend);
std::vector<std::string> input_device_names(AudioBackend& backend);

// The device of exactly that name, else the first whose name contains it in any letter case.
Result<Device> find_device(AudioBackend& backend, Direction direction, const DeviceName& name);

// The same for the main output, which falls back to the default device rather than stay silent.
Result<Device> find_output(AudioBackend& backend, const DeviceName& name);

// From 2 to 16; 2 when the device cannot tell.
std::uint16_t max_output_channels(AudioBackend& backend, const DeviceName& name);

}  // namespace zov::synth::audio
