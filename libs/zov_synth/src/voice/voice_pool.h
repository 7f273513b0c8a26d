// The fixed set of voices of one slot, and the choice of which one gives way when all are sounding.
#pragma once

#include <array>

#include "voice/voice.h"

namespace zov::synth {

class VoicePool {
 public:
  // Voices beyond a lowered limit ring out, and are not used again.
  void set_limit(std::size_t limit) { limit_ = std::clamp<std::size_t>(limit, 1, max_voices); }

  void start(const Region& region, const Note& note, float rate);

  void for_each_active(auto visit) { visit_active(voices_, visit); }
  void for_each_active(auto visit) const { visit_active(voices_, visit); }
  void for_each_on(std::size_t channel, auto visit) {
    for_each_active([&](Voice& voice) {
      if (voice.note().channel == channel) visit(voice);
    });
  }

 private:
  void visit_active(auto& voices, auto& visit) const {
    for (auto& voice : std::span(voices).first(in_use_)) {
      if (voice.active()) visit(voice);
    }
  }
  std::size_t index_to_take() const;

  std::array<Voice, max_voices> voices_;
  std::size_t limit_ = max_voices;
  std::size_t in_use_ = 0;  // no voice from here on is active
  std::uint64_t started_ = 0;
};

}  // namespace zov::synth
