// A stereo output that plays only when the test tells it to, so that the engine keeps the test's time: a card
// with no clock of its own, which a busy machine never makes late.
#pragma once

#include <algorithm>
#include <cmath>

#include "zov_synth/device/audio_backend.h"

namespace zov::player {

class TestSoundCard : public synth::audio::AudioBackend {
 public:
  static constexpr std::uint32_t rate = 48000;
  static constexpr std::uint32_t block_frames = 480;
  static constexpr double block_seconds = 0.01;

  std::vector<std::string> outputs = {"Speakers"};  // the first is the default; with none there is no sound
  std::vector<std::string> inputs;                  // they open, and answer, but capture nothing
  std::vector<std::string> unanswering;  // still listed and open, but their callbacks no longer come
  float peak = 0;                        // the largest sample since the test last cleared it
  std::size_t non_finite = 0;            // samples that were not a number or infinite
  bool taping = false;                   // keeps what plays in `tape`, left and right in turn
  std::vector<float> tape;
  // What the outputs say they can play. A stream of more than two channels still fails to open, as on a card
  // that the system has set up for stereo.
  std::uint16_t listed_channels = 2;

  // With no frames it only shows that the device is alive.
  void play_block(std::size_t frames = block_frames) {
    for (Stream* const stream : running_) {
      if (std::ranges::count(unanswering, stream->name) > 0) continue;
      const bool captures = std::ranges::count(inputs, stream->name) > 0;
      std::vector<float> samples(captures ? 0 : 2 * frames);
      stream->callback->process(std::as_writable_bytes(std::span(samples)));
      if (captures) continue;
      for (const float sample : samples) {
        if (!std::isfinite(sample)) ++non_finite;
        peak = std::max(peak, std::abs(sample));
      }
      if (taping) tape.insert(tape.end(), samples.begin(), samples.end());
    }
  }

  // The devices that are playing.
  std::vector<std::string> in_use() const {
    std::vector<std::string> names;
    for (const Stream* const stream : running_) names.push_back(stream->name);
    return names;
  }

  // Stops the device's streams, as pulling its cable would.
  void unplug(const std::string& name) {
    std::erase(outputs, name);
    if (std::erase(inputs, name) > 0) {
      for (Stream* const stream : running_) {
        if (stream->name == name) stream->callback->on_error("device lost");
      }
    }
    std::erase_if(running_, [&](const Stream* stream) { return stream->name == name; });
  }

  Result<std::vector<synth::audio::Device>> devices(synth::audio::Direction direction) override {
    std::vector<synth::audio::Device> found;
    for (const auto& name : direction == synth::audio::Direction::output ? outputs : inputs) {
      found.push_back({.name = name,
                       .host = "Test",
                       .direction = direction,
                       .is_default = found.empty(),
                       .real_time = false,
                       .default_config = synth::audio::StreamConfig{.rate = rate, .channels = 2},
                       .ranges = {{.channels = listed_channels, .min_rate = rate, .max_rate = rate}}});
    }
    return found;
  }

  Result<std::unique_ptr<synth::audio::BackendStream>> build(
      const synth::audio::Device& device, const synth::audio::StreamConfig& config,
      synth::audio::BufferRequest, std::unique_ptr<synth::audio::StreamCallback> callback) override {
    if (config.channels > 2) return fail("the card is set up for stereo");
    return std::make_unique<Stream>(*this, device.name, std::move(callback));
  }

 private:
  struct Stream : synth::audio::BackendStream {
    Stream(TestSoundCard& card, std::string name, std::unique_ptr<synth::audio::StreamCallback> callback)
        : card(card), name(std::move(name)), callback(std::move(callback)) {}
    ~Stream() override { std::erase(card.running_, this); }

    Result<> start() override {
      card.running_.push_back(this);
      return {};
    }
    std::uint32_t buffer_frames() const override { return block_frames; }

    TestSoundCard& card;
    std::string name;
    std::unique_ptr<synth::audio::StreamCallback> callback;
  };

  std::vector<Stream*> running_;
};

}  // namespace zov::player
