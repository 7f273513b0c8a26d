// The machine's sound system, through RtAudio 5 or 6.
#include <RtAudio.h>

#include <algorithm>
#include <array>
#include <utility>

#ifdef __LINUX_ALSA__
#include <alsa/asoundlib.h>
#endif

#include "device/bounded_close.h"
#include "device/device_watch.h"
#include "device/jack_backend.h"
#include "device/rate_conversion.h"
#include "zov_synth/device/audio_backend.h"

namespace zov::synth::audio {
namespace {

struct Host {
  RtAudio::Api api;
  std::string_view name;
};

// The first that is built in and has a device serves. JACK, where we have it, is spoken to by our own back
// end.
constexpr std::array hosts = {Host{RtAudio::WINDOWS_WASAPI, "WASAPI"}, Host{RtAudio::UNIX_JACK, "JACK"},
                              Host{RtAudio::LINUX_PULSE, "PulseAudio"}, Host{RtAudio::LINUX_ALSA, "ALSA"}};

// JACK lists every client as a device; this name tells our own streams from real ones.
constexpr std::string_view client_name = own_client_name;
constexpr unsigned default_buffer_frames = 512;
constexpr unsigned most_channels = 32;  // ALSA's plug-in devices claim thousands

// RtAudio's failure reports carry nothing of ours, so they go to whoever last spoke up on the same thread.
thread_local StreamCallback* running_callback = nullptr;
thread_local std::string last_failure;

void report(const std::string& text) {
  if (running_callback) return running_callback->on_error(text);
  last_failure = text;
}

constexpr auto on_failure = [](auto /*type*/, const std::string& text) { report(text); };

// All that differs between the two versions: 5 throws and numbers its devices from 0, 6 does neither.
#if RTAUDIO_VERSION_MAJOR >= 6
std::unique_ptr<RtAudio> make_session(RtAudio::Api api) {
  return std::make_unique<RtAudio>(api, on_failure);
}

std::vector<unsigned> device_ids(RtAudio& session) {
  return session.getDeviceIds();
}

void open_stream(RtAudio& session, auto... arguments) {
  session.openStream(arguments...);
}
#else
std::unique_ptr<RtAudio> make_session(RtAudio::Api api) {
  return std::make_unique<RtAudio>(api);
}

std::vector<unsigned> device_ids(RtAudio& session) {
  std::vector<unsigned> ids(session.getDeviceCount());
  for (unsigned id = 0; id < ids.size(); ++id) ids[id] = id;
  return ids;
}

void open_stream(RtAudio& session, auto... arguments) {
  session.openStream(arguments..., on_failure);
}
#endif

// Turns what version 5 throws into a value.
template <class Call>
auto attempt(Call call) -> decltype(call()) {
  try {
    last_failure = "no reason given";
    return call();
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}

[[maybe_unused]] void ignore_alsa_message(const char*, int, const char*, int, const char*, ...) {}

std::unique_ptr<RtAudio> quiet_session(RtAudio::Api api) {
#ifdef __LINUX_ALSA__
  [[maybe_unused]] static const int muted = snd_lib_error_set_handler(ignore_alsa_message);
#endif
  auto session = make_session(api);
  session->showWarnings(false);
  return session;
}

AudioBackend* own_host(const Host& host) {
  return host.api == RtAudio::UNIX_JACK ? jack_backend() : nullptr;
}

bool is_built_in(RtAudio::Api api) {
  std::vector<RtAudio::Api> apis;
  RtAudio::getCompiledApi(apis);
  return std::ranges::find(apis, api) != apis.end();
}

// RtAudio converts samples itself and opens any number of a card's first channels; a rate other than the
// device's only where the system converts it.
void offer_configs(Device& device, const RtAudio::DeviceInfo& info, unsigned channels, const Host& host) {
  const auto most = static_cast<std::uint16_t>(std::min(channels, most_channels));
  for (const auto rate : info.sampleRates) {
    if (rate != info.preferredSampleRate && !system_converts_rates()) continue;
    for (std::uint16_t count = 1; count <= most; ++count) {
      device.ranges.push_back({.channels = count, .min_rate = rate, .max_rate = rate});
    }
  }
  // Only WASAPI tells the layout that the user chose; the others tell all that the card could do.
  const auto usual = host.api == RtAudio::WINDOWS_WASAPI ? most : std::min<std::uint16_t>(most, 2);
  device.default_config = StreamConfig{.rate = info.preferredSampleRate, .channels = usual};
  if (info.preferredSampleRate == 0) device.default_config = fail("the device names no sample rate");
}

std::vector<Device> list_devices(RtAudio& session, std::span<const unsigned> ids, const Host& host,
                                 Direction direction) {
  const bool plays = direction == Direction::output;
  std::vector<Device> devices;
  for (std::size_t index = 0; index < ids.size(); ++index) {
    // One that was unplugged just now must not hide the others.
    const auto info =
        attempt([&]() -> Result<RtAudio::DeviceInfo> { return session.getDeviceInfo(ids[index]); });
    if (!info || info->name.starts_with(client_name)) continue;
    const auto channels = plays ? info->outputChannels : info->inputChannels;
    if (channels == 0) continue;
    devices.push_back({.name = info->name,
                       .host = std::string(host.name),
                       .index = index,
                       .direction = direction,
                       .is_default = plays ? info->isDefaultOutput : info->isDefaultInput});
    offer_configs(devices.back(), *info, channels, host);
  }
  if (!devices.empty() && std::ranges::none_of(devices, &Device::is_default))
    devices.front().is_default = true;
  return devices;
}

class RtAudioStream final : public BackendStream {
 public:
  RtAudioStream(RtAudio::Api api, std::unique_ptr<StreamCallback> callback)
      : callback_(std::move(callback)), session_(quiet_session(api)) {}

  Result<> open(const Device& device, const StreamConfig& config, BufferRequest buffer) {
    const auto ids = device_ids(*session_);
    if (device.index >= ids.size()) return fail("the device is no longer available");
    RtAudio::StreamParameters channels;
    channels.deviceId = ids[device.index];
    channels.nChannels = config.channels;
    RtAudio::StreamOptions options;
    options.streamName = client_name;
    frame_size_ = config.channels * sizeof(float);
    buffer_frames_ = buffer.value_or(default_buffer_frames);

    const bool plays = device.direction == Direction::output;
    open_stream(*session_, plays ? &channels : nullptr, plays ? nullptr : &channels, RTAUDIO_FLOAT32,
                config.rate, &buffer_frames_, &on_buffer, this, &options);
    if (!session_->isStreamOpen()) return fail(last_failure);
    watch_ = watch_device(
        {.direction = device.direction, .device = device.name, .follows_default = device.follows_default},
        *callback_);
    return {};
  }

  Result<> start() override {
    return attempt([this]() -> Result<> {
      session_->startStream();
      if (!session_->isStreamRunning()) return fail(last_failure);
      return {};
    });
  }

  std::uint32_t buffer_frames() const override { return buffer_frames_; }

 private:
  static int on_buffer(void* output, void* input, unsigned frames, double /*time*/,
                       RtAudioStreamStatus status, void* user) {
    const auto& self = *static_cast<RtAudioStream*>(user);
    running_callback = self.callback_.get();
    if (status & RTAUDIO_OUTPUT_UNDERFLOW) self.callback_->on_error("underrun");
    self.callback_->process({static_cast<std::byte*>(output ? output : input), frames * self.frame_size_});
    return 0;
  }

  std::unique_ptr<StreamCallback> callback_;
  std::unique_ptr<DeviceWatchTicket> watch_;  // ends before the callback goes
  std::size_t frame_size_ = 0;
  unsigned buffer_frames_ = 0;
  std::unique_ptr<RtAudio> session_;  // last, so that the stream closes before the rest goes
};

class RtAudioBackend final : public AudioBackend {
 public:
  Result<std::vector<Device>> devices(Direction direction) override {
    return attempt([direction]() -> Result<std::vector<Device>> {
      for (const auto& host : hosts) {
        if (auto* own = own_host(host)) {
          auto found = ZOV_TRY(own->devices(direction));
          if (!found.empty()) return found;
          continue;
        }
        if (!is_built_in(host.api)) continue;
        const auto session = quiet_session(host.api);
        const auto ids = device_ids(*session);
        if (!ids.empty()) return list_devices(*session, ids, host, direction);
      }
      return {};
    });
  }

  Result<std::unique_ptr<BackendStream>> build(const Device& device, const StreamConfig& config,
                                               BufferRequest buffer,
                                               std::unique_ptr<StreamCallback> callback) override {
    const auto host = std::ranges::find(hosts, device.host, &Host::name);
    if (host != hosts.end()) {
      if (auto* own = own_host(*host)) return own->build(device, config, buffer, std::move(callback));
    }
    if (host == hosts.end() || config.format != SampleFormat::f32)
      return fail("the device does not offer that");
    return attempt([&]() -> Result<std::unique_ptr<BackendStream>> {
      auto gate = std::make_shared<CallbackGate>();
      auto stream = std::make_unique<RtAudioStream>(host->api, gated(std::move(callback), gate));
      ZOV_TRY(stream->open(device, config, buffer));
      return with_bounded_close(std::move(stream), std::move(gate));
    });
  }
};

}  // namespace

AudioBackend& system_backend() {
  static RtAudioBackend backend;
  return backend;
}

}  // namespace zov::synth::audio
