// A sound system that has the devices a test gives it, fails when told to, and runs a callback when asked.
#pragma once

#include <algorithm>
#include <functional>

#include "zov_synth/device/audio_backend.h"

namespace zov::synth::audio {

class FakeBackend final : public AudioBackend {
 public:
  // The first of each direction is the default.
  Device& add(std::string name, Direction direction, StreamConfig own = {48000, 2},
              std::vector<ConfigRange> ranges = {}) {
    // Counted before the new device goes in, or it would count itself and no device would ever be
    // the default.
    const bool first = std::ranges::count(all, direction, &Device::direction) == 0;
    // The returned reference points into the vector, so a test may change the device through it
    // only until the next add, which can move the elements.
    return all.emplace_back(Device{.name = std::move(name),
                                   .host = "Fake",
                                   .direction = direction,
                                   .is_default = first,
                                   .default_config = own,
                                   .ranges = std::move(ranges)});
  }

  Result<std::vector<Device>> devices(Direction direction) override {
    if (!can_list) return fail("no service");
    // Filters a copy, so that devices of the other direction stay in the list for later calls.
    auto found = all;
    std::erase_if(found, [&](const Device& device) { return device.direction != direction; });
    return found;
  }

  Result<std::unique_ptr<BackendStream>> build(const Device&, const StreamConfig& config,
                                               BufferRequest buffer,
                                               std::unique_ptr<StreamCallback> built) override {
    // Noted before the request is judged, so refused attempts are listed too and a test can check
    // the whole order of retries.
    asked_buffers.push_back(buffer.value_or(0));
    if (!accepts(config, buffer)) return fail("refused {}", buffer.value_or(0));
    // Keeps a plain pointer before ownership moves into the stream on the next line. It is valid
    // only while that stream lives, so a test must hold the stream for as long as it calls run or
    // uses callback. A refused build returns earlier and leaves this pointer as it was.
    callback = built.get();
    // A request without a size is granted 480 frames. can_start is copied here, so changing it
    // later affects only streams built afterwards.
    return std::make_unique<Stream>(std::move(built), buffer.value_or(480), can_start);
  }

  // One callback of the stream built last.
  template <class Sample>
  std::vector<Sample> run(std::vector<Sample> buffer) {
    // The callback works on the bytes in place: an output stream overwrites them, an input stream
    // reads them. The buffer was taken by value, so the result is what the callback left there.
    callback->process(std::as_writable_bytes(std::span(buffer)));
    return buffer;
  }

  std::vector<Device> all;
  bool can_list = true;
  bool can_start = true;
  // Grants every request until a test replaces it, for instance to refuse some buffer sizes or
  // rates.
  std::function<bool(const StreamConfig&, BufferRequest)> accepts = [](auto&&...) { return true; };
  std::vector<std::uint32_t> asked_buffers;  // 0 for the default
  StreamCallback* callback = nullptr;

 private:
  struct Stream final : BackendStream {
    Stream(std::unique_ptr<StreamCallback> callback, std::uint32_t frames, bool starts)
        : callback(std::move(callback)), frames(frames), starts(starts) {}

    Result<> start() override { return starts ? Result<>() : fail("busy"); }
    std::uint32_t buffer_frames() const override { return frames; }

    std::unique_ptr<StreamCallback> callback;
    std::uint32_t frames;
    bool starts;
  };
};

}  // namespace zov::synth::audio
