#include "device/device_watch.h"

namespace zov::synth::audio {

// JACK tells of its own end (see jack_backend.cpp); PulseAudio and ALSA streams are not watched.
std::unique_ptr<DeviceWatchTicket> watch_device(const WatchedStream& /*stream*/,
                                                StreamCallback& /*callback*/) {
  return nullptr;
}

}  // namespace zov::synth::audio
