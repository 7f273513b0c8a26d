// The main output's callback: renders the engine, spreads its buses over the device's channels, feeds the
// recorder and keeps the figures by which the player judges the device's health.
#pragma once

#include "device/stream_parts.h"
#include "zov_synth/engine/engine.h"

namespace zov::synth::audio {

class OutputRenderer final : public StreamCallback {
 public:
  OutputRenderer(FloatBlocks blocks, std::uint32_t rate, const EngineLink& link, bool real_time);

  void process(std::span<std::byte> buffer) override;
  void on_error(std::string_view text) override;

 private:
  void render(std::span<std::byte> buffer);
  void render_block(std::span<float> interleaved, std::uint32_t mono_mask);
  void capture_block(Engine::Output main, std::size_t frames, bool mono);
  void count_load(double seconds, std::size_t frames);

  FloatBlocks blocks_;
  double rate_;
  std::shared_ptr<EngineLive> live_;
  Engine engine_;
  std::vector<float> capture_scratch_;
  bool real_time_;  // only a card with a clock of its own can be late
  bool raised_ = false;
  bool dead_ = false;  // after a panic the stream stays silent until the player replaces it
};

}  // namespace zov::synth::audio
