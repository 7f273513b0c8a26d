/*
 * Copies the state of slots, voices and strips into live records for display, and keeps peak
 * meters that jump up at once and fall slowly. publish_slots() fills one record per slot and
 * blanks the totals of the records beyond them. meter_decay() gives the factor for one block,
 * which the meter functions take as `decay`.
 */
#include "mixer/meters.h"

#include "voice/slot.h"
#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float meter_seconds = 0.3f;

std::uint32_t publish_voices(SlotLive& live, const Slot& slot) {
  std::array<KeySet, midi::channel_count> held;
  std::array<std::uint32_t, midi::channel_count> counts{};
  slot.voices().for_each_active([&](const Voice& voice) {
    const Note& note = voice.note();
    // Released voices still count while they are active, but their keys no longer show as held.
    ++counts[note.channel];
    if (!voice.released()) held[note.channel][note.key] = true;
  });

  KeySet held_any;
  std::uint32_t total = 0;
  for (std::size_t channel = 0; channel < held.size(); ++channel) {
    live.held[channel].store(held[channel]);
    live.channels[channel].store(slot.channel_snapshot(channel, saturate<std::uint8_t>(counts[channel])));
    held_any |= held[channel];
    total += counts[channel];
  }
  live.held_any.store(held_any);
  live.voices.store(total);
  live.preset.store(saturate<std::uint32_t>(slot.preset()));
  return total;
}

void publish_strips(SlotLive& live, std::span<const ChannelStrip> strips, float decay, float rate) {
  Frame loudest;
  std::uint32_t sounding = 0;
  for (std::size_t i = 0; i < strips.size(); ++i) {
    feed_meter(live.strip_peaks[i], strips[i].peak(), decay);
    loudest = louder(loudest, strips[i].peak());
    // A strip counts as sounding for one second after its last input, as `rate` frames make a
    // second: at 48000, an idle count of 24000 sets the bit.
    if (static_cast<float>(strips[i].idle_frames()) < rate) sounding |= 1u << i;
  }
  feed_meter(live.peak, loudest, decay);
  live.sounding.store(sounding);
}

void publish_absent(SlotLive& live) {
  live.voices.store(0);
  live.held_any.store({});
  live.sounding.store(0);
  live.peak.store({});
}

}  // namespace

float meter_decay(std::size_t frames, float rate) {
  // A meter falls to 1/e in 0.3 seconds whatever the block size: 480 frames at 48000 give
  // exp(-1/30), about 0.967.
  return std::exp(-static_cast<float>(frames) / (rate * meter_seconds));
}

void feed_meter(Relaxed<float>& meter, float peak, float decay) {
  meter.store(std::max(meter.load() * decay, peak));
}

void feed_meter(PeakLive& meter, Frame peak, float decay) {
  feed_meter(meter.left, peak.left, decay);
  feed_meter(meter.right, peak.right, decay);
}

void feed_scope(ScopeLive& scope, std::size_t source, StereoSpan block) {
  const auto wanted = scope.blocks.load();
  // A countdown of the blocks still wanted; blocks from other sources do not use it up.
  if (wanted == 0 || scope.source.load() != source) return;
  scope.blocks.store(wanted - 1);
  auto pos = scope.pos.load();
  // The position is stored unwrapped; only the index is taken modulo the size.
  for (std::size_t i = 0; i < block.size(); ++i) scope.samples[pos++ % ScopeLive::size].store(block[i].mid());
  scope.pos.store(pos);
}

void publish_slots(EngineLive& live, std::span<const SlotPtr> slots, float decay, float rate) {
  std::uint32_t voices = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    voices += publish_voices(live.slots[i], *slots[i]);
    publish_strips(live.slots[i], slots[i]->strips(), decay, rate);
  }
  for (auto& record : std::span(live.slots).subspan(slots.size())) publish_absent(record);
  live.voices.store(voices);
}

}  // namespace zov::synth
