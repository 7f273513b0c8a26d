// The metronome's click, a short falling sine, and the four ways in which it reaches the musicians.
#pragma once

#include <memory>
#include <optional>

#include "mixer/block.h"
#include "zov_synth/engine/clips.h"
#include "zov_synth/params.h"

namespace zov::synth {

class Metronome {
 public:
  explicit Metronome(float rate) : rate_(rate) {}

  // A click that still sounds starts over.
  void strike(float gain, bool accent);
  void set_route(ClickRoute route) { route_ = route; }
  std::shared_ptr<ClickQueue>& queue() { return queue_; }

  void mix_into(std::span<Bus> buses, std::size_t frames);

 private:
  struct Click {
    float hz = 0;
    float gain = 0;
    std::size_t played = 0;  // frames
  };

  // The block's share of the click; empty when none sounds.
  std::span<const float> render(std::size_t frames);

  float rate_;
  ClickRoute route_ = ClickRoute::mixed;
  std::shared_ptr<ClickQueue> queue_;
  std::optional<Click> click_;
  std::array<float, max_block_frames> signal_{};
};

}  // namespace zov::synth
