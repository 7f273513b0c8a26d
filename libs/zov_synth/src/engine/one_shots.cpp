/*
 * Keeps a short list of playing clips, adds each to the bus from where it left off, and drops it
 * at its end. Every removal goes through one helper, which hands the clip to the release queue
 * before erasing its entry.
 */
#include "engine/one_shots.h"

#include "mixer/block.h"
#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr std::size_t max_one_shots = 8;

}  // namespace

OneShots::OneShots(ReleaseQueue& garbage) : garbage_(garbage) {
  // Playing evicts before it adds, so the list never outgrows this and never reallocates.
  playing_.reserve(max_one_shots);
}

// Ours may be the last reference to a clip, so it leaves by the release queue.
void OneShots::remove_if(auto is_done) {
  for (auto& shot : playing_) {
    if (is_done(shot)) garbage_.release(std::move(shot.clip));
  }
  // The first pass moved the finished clips out, and their empty pointers mark the entries to
  // erase.
  std::erase_if(playing_, [](const OneShot& shot) { return !shot.clip; });
}

void OneShots::play(SharedClip clip, float gain, std::int32_t id) {
  if (!clip) return;
  const OneShot* const crowded_out = playing_.size() == max_one_shots ? &playing_.front() : nullptr;
  // The address is compared before anything is erased, while it still points at the oldest. With
  // eight playing and a repeated id, both the oldest and the namesake may go.
  remove_if([&](const OneShot& shot) { return &shot == crowded_out || shot.id == id; });
  playing_.push_back({.clip = std::move(clip), .gain = bounded(gain, 0, 2), .id = id});
}

void OneShots::stop(std::int32_t id) {
  remove_if([id](const OneShot& shot) { return shot.id == id; });
}

void OneShots::stop_all() {
  remove_if([](const OneShot&) { return true; });
}

void OneShots::mix_into(StereoSpan bus, float gain) {
  for (auto& shot : playing_) {
    const auto rest = std::span(*shot.clip).subspan(shot.played);
    const auto count = std::min(bus.size(), rest.size());
    for (std::size_t i = 0; i < count; ++i) bus.add(i, Frame::mono(scrubbed(rest[i]) * shot.gain * gain));
    shot.played += count;
  }
  // Equality is enough, as the count never exceeds what is left. An empty clip goes at its first
  // mix.
  remove_if([](const OneShot& shot) { return shot.played == shot.clip->size(); });
}

}  // namespace zov::synth
