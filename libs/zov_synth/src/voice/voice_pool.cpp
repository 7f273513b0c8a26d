#include "voice/voice_pool.h"

namespace zov::synth {
namespace {

// A released voice goes before a held one: the quietest of the released, or else the oldest.
bool gives_way_before(const Voice& a, const Voice& b) {
  if (a.released() != b.released()) return a.released();
  return a.released() ? a.level() < b.level() : a.serial() < b.serial();
}

}  // namespace

void VoicePool::start(const Region& region, const Note& note, float rate) {
  const auto index = index_to_take();
  voices_[index] = Voice(region, note, ++started_, rate);
  in_use_ = std::max(in_use_, index + 1);
  while (!voices_[in_use_ - 1].active()) --in_use_;
}

std::size_t VoicePool::index_to_take() const {
  const auto usable = std::span(voices_).first(limit_);
  auto taken = std::ranges::find(usable, false, &Voice::active);
  if (taken == usable.end()) taken = std::ranges::min_element(usable, gives_way_before);
  return static_cast<std::size_t>(taken - usable.begin());
}

}  // namespace zov::synth
