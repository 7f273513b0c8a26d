// The system's word that its sound devices have changed, and what it means for the streams that are open: a
// stream whose device has gone, or a main output on the default device when another has become the default,
// is told through its callback's error, as a sound server that shuts down tells it. The player then opens
// the output again, as after any loss, and the sound follows the device.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zov_synth/device/audio_backend.h"

namespace zov::synth::audio {

// The devices of one direction that can be opened just now, by name, and the system's default among them.
struct Endpoints {
  std::vector<std::string> active;
  std::optional<std::string> default_device;
};

struct DevicePicture {
  Endpoints output;
  Endpoints input;
};

struct WatchedStream {
  Direction direction = Direction::output;
  std::string device;
  bool follows_default = false;
};

enum class DeviceVerdict : std::uint8_t { carry_on, lost, new_default };

DeviceVerdict judge(const WatchedStream& stream, const DevicePicture& picture);
// What the stream's callback is told; never a text with "underrun", which stands for a gap.
std::string_view verdict_text(DeviceVerdict verdict);

// The streams that hear of changes, each at most once. Any thread may use it.
class DeviceWatchers {
 public:
  using Id = std::uint64_t;

  Id add(WatchedStream stream, StreamCallback& callback);
  // Once it returns, that stream's callback is not called from here again.
  void remove(Id id);
  void tell(const DevicePicture& picture);

 private:
  struct Entry {
    Id id;
    WatchedStream stream;
    StreamCallback* callback;
    bool told = false;
  };

  std::mutex mutex_;
  std::vector<Entry> entries_;
  Id last_id_ = 0;
};

// Dropping it ends the watch over one stream.
class DeviceWatchTicket {
 public:
  virtual ~DeviceWatchTicket() = default;
};

// The system's watch over its devices, where it has one (WASAPI's); null where there is nothing to watch.
std::unique_ptr<DeviceWatchTicket> watch_device(const WatchedStream& stream, StreamCallback& callback);

}  // namespace zov::synth::audio
