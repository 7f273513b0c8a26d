/*
 * Packs key sets and channel snapshots into pairs of 64-bit words, and sets the capacities of the
 * queues for outgoing MIDI and captured audio. Each load undoes the packing of its store, so the
 * two must change together.
 */
#include "zov_synth/engine/engine_live.h"

#include <cstring>

#include "zov_synth/mic/mic_shared.h"

namespace zov::synth {
namespace {

constexpr std::size_t midi_out_capacity = 4096;
// Over twenty seconds of stereo at 48 kHz: a recorder may stall on its disk for that long and lose nothing.
constexpr std::size_t capture_capacity = 1 << 21;

using Keys = std::bitset<midi::key_count>;
using SnapshotWords = std::array<std::uint64_t, 2>;
// Both conditions are needed for copying a snapshot bytewise into two words and back.
static_assert(sizeof(ChannelSnapshot) <= sizeof(SnapshotWords));
static_assert(std::is_trivially_copyable_v<ChannelSnapshot>);

}  // namespace

Keys KeysLive::load() const {
  return Keys(high_.load()) << 64 | Keys(low_.load());
}

void KeysLive::store(const Keys& keys) {
  // The mask is needed because to_ullong throws when a bit above 63 is set. Key 60 goes to bit 60
  // of the low word, key 64 to bit 0 of the high one.
  low_.store((keys & Keys(~std::uint64_t{0})).to_ullong());
  high_.store((keys >> 64).to_ullong());
}

ChannelSnapshot ChannelLive::load() const {
  const SnapshotWords words = {words_[0].load(), words_[1].load()};
  ChannelSnapshot snapshot;
  std::memcpy(static_cast<void*>(&snapshot), words.data(), sizeof snapshot);
  return snapshot;
}

void ChannelLive::store(const ChannelSnapshot& snapshot) {
  // Zeroed first, so that bytes beyond a smaller snapshot have a defined value.
  SnapshotWords words{};
  std::memcpy(words.data(), &snapshot, sizeof snapshot);
  words_[0].store(words[0]);
  words_[1].store(words[1]);
}

EngineLive::EngineLive()
    : midi_out(midi_out_capacity), capture(capture_capacity), mic(std::make_shared<MicShared>()) {}

}  // namespace zov::synth
