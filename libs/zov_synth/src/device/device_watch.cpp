#include "device/device_watch.h"

#include <algorithm>
#include <utility>

namespace zov::synth::audio {

DeviceVerdict judge(const WatchedStream& stream, const DevicePicture& picture) {
  const Endpoints& endpoints = stream.direction == Direction::output ? picture.output : picture.input;
  if (std::ranges::find(endpoints.active, stream.device) == endpoints.active.end())
    return DeviceVerdict::lost;
  // A moment with no default at all, between one device and the next, moves nothing yet.
  const auto& now_default = endpoints.default_device;
  if (stream.follows_default && now_default && *now_default != stream.device)
    return DeviceVerdict::new_default;
  return DeviceVerdict::carry_on;
}

std::string_view verdict_text(DeviceVerdict verdict) {
  switch (verdict) {
    case DeviceVerdict::carry_on: return {};
    case DeviceVerdict::lost: return "the sound device has gone away";
    case DeviceVerdict::new_default: return "the system's default sound device has changed";
  }
  return {};
}

DeviceWatchers::Id DeviceWatchers::add(WatchedStream stream, StreamCallback& callback) {
  const std::lock_guard lock(mutex_);
  entries_.push_back({.id = ++last_id_, .stream = std::move(stream), .callback = &callback});
  return last_id_;
}

void DeviceWatchers::remove(Id id) {
  const std::lock_guard lock(mutex_);
  std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

// Under the lock, so that a stream being dropped waits for its news to be told to the end.
void DeviceWatchers::tell(const DevicePicture& picture) {
  const std::lock_guard lock(mutex_);
  for (Entry& entry : entries_) {
    const auto verdict = judge(entry.stream, picture);
    if (verdict == DeviceVerdict::carry_on || std::exchange(entry.told, true)) continue;
    entry.callback->on_error(verdict_text(verdict));
  }
}

}  // namespace zov::synth::audio
