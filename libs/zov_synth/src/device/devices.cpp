/*
 * Lists a backend's devices by name and turns a wanted name into one of them. Both public lookups
 * go through one search and differ in whether the default device may stand in for a name that is
 * not there. The search also marks its result as following the default or not. Widths are read
 * from the device that the output lookup would choose.
 */
#include "zov_synth/device/devices.h"

#include <algorithm>

#include "device/stream_parts.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_synth/engine/sizes.h"

namespace zov::synth::audio {
namespace {

enum class IfMissing { fail, take_default };

std::vector<std::string> device_names(AudioBackend& backend, Direction direction) {
  std::vector<std::string> names;
  // A failed enumeration gives an empty list, not an error.
  if (const auto devices = backend.devices(direction)) {
    for (const auto& device : *devices) names.push_back(device.name);
  }
  return names;
}

Result<Device> default_device(AudioBackend& backend, Direction direction) {
  if (const auto devices = backend.devices(direction)) {
    const auto found = std::ranges::find_if(*devices, &Device::is_default);
    if (found != devices->end()) return *found;
  }
  return fail("no default {} device", direction_name(direction));
}

Result<Device> find(AudioBackend& backend, Direction direction, const DeviceName& name,
                    IfMissing if_missing) {
  const bool may_follow = if_missing == IfMissing::take_default;
  if (!name) {
    auto device = ZOV_TRY(default_device(backend, direction));
    // With no name, both lookups give the default device, but only the one that may fall back
    // marks it as following later changes.
    device.follows_default = may_follow;
    return device;
  }
  const auto kind = direction_name(direction);
  const auto devices =
      ZOV_TRY(with_context(fmt::format("enumerate {} devices", kind), backend.devices(direction)));
  // Case does not count here, and a part of the name is enough: "usb" finds "USB Speakers".
  const auto resembles = [wanted = to_lower(*name)](const Device& device) {
    return contains(to_lower(device.name), wanted);
  };

  // The exact name comes first, or "Speakers" could open "USB Speakers".
  auto found = std::ranges::find(devices, *name, &Device::name);
  if (found == devices.end()) found = std::ranges::find_if(devices, resembles);
  const bool by_name = found != devices.end();
  if (!by_name && may_follow) found = std::ranges::find_if(devices, &Device::is_default);
  if (found == devices.end()) return fail("no {} device matching '{}'", kind, *name);
  auto device = *found;
  device.follows_default = !by_name;
  return device;
}

}  // namespace

std::vector<std::string> output_device_names(AudioBackend& backend) {
  return device_names(backend, Direction::output);
}

std::vector<std::string> input_device_names(AudioBackend& backend) {
  return device_names(backend, Direction::input);
}

Result<Device> find_device(AudioBackend& backend, Direction direction, const DeviceName& name) {
  return find(backend, direction, name, IfMissing::fail);
}

Result<Device> find_output(AudioBackend& backend, const DeviceName& name) {
  return find(backend, Direction::output, name, IfMissing::take_default);
}

std::uint16_t max_output_channels(AudioBackend& backend, const DeviceName& name) {
  // The answer when no device is found, and the least for any device, a mono one included.
  std::uint16_t most = 2;
  if (const auto device = find_output(backend, name)) {
    for (const auto& range : device->ranges) most = std::max(most, range.channels);
  }
  return std::min<std::uint16_t>(most, 2 * max_buses);
}

}  // namespace zov::synth::audio
