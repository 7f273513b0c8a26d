// What the engine shows of itself while it runs, and the few switches that it reads. Nothing here locks,
// so a reader may see values of two neighbouring blocks mixed. Peaks are linear amplitudes.
#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <memory>

#include "zov_base/lock_free_queue.h"
#include "zov_base/ring.h"
#include "zov_synth/dsp/stereo.h"
#include "zov_synth/engine/midi_message.h"
#include "zov_synth/engine/sizes.h"

namespace zov::synth {

struct MicShared;

// One machine word that threads share without ordering anything else.
template <class T>
class Relaxed {
 public:
  constexpr Relaxed(T value = {}) : value_(value) {}

  T load() const { return value_.load(std::memory_order_relaxed); }
  void store(T value) { value_.store(value, std::memory_order_relaxed); }
  T fetch_add(T amount) { return value_.fetch_add(amount, std::memory_order_relaxed); }

 private:
  static_assert(std::atomic<T>::is_always_lock_free);
  std::atomic<T> value_;
};

struct PeakLive {
  Relaxed<float> left;
  Relaxed<float> right;

  Frame load() const { return {left.load(), right.load()}; }
  void store(Frame level) {
    left.store(level.left);
    right.store(level.right);
  }
};

// A set of MIDI keys.
class KeysLive {
 public:
  std::bitset<midi::key_count> load() const;
  void store(const std::bitset<midi::key_count>& keys);

 private:
  Relaxed<std::uint64_t> low_;
  Relaxed<std::uint64_t> high_;
};

// One MIDI channel of one slot.
struct ChannelSnapshot {
  static constexpr std::uint8_t no_program = 255;

  std::uint16_t preset = 0;  // the index in use
  std::uint8_t program = no_program;
  std::uint8_t bank_msb = 0;
  std::uint8_t bank_lsb = 0;
  std::uint8_t volume = 127;
  std::uint8_t pan = 64;
  std::uint8_t expression = 127;

  std::uint16_t bend = midi::bend_centre;
  bool sustain : 1 = false;
  bool substituted : 1 = false;    // the instrument lacks the preset that the song asked for
  bool has_selection : 1 = false;  // a preset is pinned or was chosen by a program change
  bool drum : 1 = false;
  bool fixed : 1 = false;  // a preset is pinned
  std::uint8_t voices = 0;
  std::uint8_t reverb_send = 40;
  std::uint8_t chorus_send = 0;
};

// Two words, so that the preset, its program and its bank always belong together.
class ChannelLive {
 public:
  ChannelLive() { store({}); }

  ChannelSnapshot load() const;
  void store(const ChannelSnapshot& snapshot);

 private:
  std::array<Relaxed<std::uint64_t>, 2> words_;
};

struct SlotLive {
  std::array<KeysLive, midi::channel_count> held;
  KeysLive held_any;
  std::array<ChannelLive, midi::channel_count> channels;
  std::array<PeakLive, strips_per_slot> strip_peaks;
  PeakLive peak;
  Relaxed<std::uint32_t> voices;
  Relaxed<std::uint32_t> preset;
  Relaxed<std::uint32_t> sounding;  // bit n: strip n sounded within the last second
};

enum class Transport : std::uint32_t { no_song, stopped, playing, paused };

struct alignas(8) TransportLive {
  Transport state = Transport::no_song;
  // The serial of the last `LoadSong` applied. Until it is the sender's latest, `state` and the position
  // still tell of the song before.
  std::uint32_t load_serial = 0;
};

// An oscilloscope on one strip, group or stem. The player names the source and keeps topping up `blocks`.
struct ScopeLive {
  static constexpr std::size_t size = 8192;
  static constexpr std::uint32_t no_source = 0xFFFFFFFF;
  static constexpr std::uint32_t first_group = 100;  // a strip is its own index
  static constexpr std::uint32_t first_stem = 200;

  Relaxed<std::uint32_t> source = no_source;
  Relaxed<std::uint32_t> blocks;  // sub-blocks still to capture
  Relaxed<std::uint32_t> pos;     // samples written so far; the next goes to pos % size
  std::array<Relaxed<float>, size> samples;
};

// One for the whole run: it outlives every engine.
struct EngineLive {
  EngineLive();

  // Written by the engine.
  std::atomic<TransportLive> transport;  // stored after the position of the same block
  Relaxed<double> position;              // seconds
  std::array<SlotLive, max_slots> slots;
  Relaxed<std::uint32_t> voices;
  std::array<Relaxed<float>, midi::channel_count> note_meters;
  std::array<PeakLive, group_count> group_peaks;
  std::array<PeakLive, max_stems> stem_peaks;
  std::array<PeakLive, max_buses> bus_peaks;  // after the limiters
  PeakLive main_peak;
  Relaxed<float> reverb_peak;
  Relaxed<float> chorus_peak;
  Relaxed<float> leveler_gain = 1;
  Relaxed<float> midi_loudness;  // worth storing for `SetMidiLoudness`
  Relaxed<float> stem_level = 1;
  Relaxed<std::uint32_t> output_pairs = 1;
  Relaxed<std::uint32_t> one_shots;     // clips playing over the music
  LockFreeQueue<MidiMessage> midi_out;  // for an external port; what does not fit is dropped

  // Written by the output stream.
  Relaxed<float> load;  // the share of real time spent rendering
  Relaxed<std::uint64_t> xruns;
  Relaxed<std::uint32_t> callback_count;
  Relaxed<std::uint32_t> stream_errors;
  Ring<float> capture;  // the main pair, interleaved, while `capture_on`

  // Written by the player.
  Relaxed<bool> synth_on = true;  // the song is played by the slots
  Relaxed<bool> midi_out_on;      // the song goes to `midi_out`
  Relaxed<bool> sysex_out_on;     // and so do its system events
  Relaxed<bool> capture_on;
  Relaxed<std::uint32_t> mono_mask;  // bit n: both sides of pair n play their mono sum

  ScopeLive scope;
  const std::shared_ptr<MicShared> mic;
};

}  // namespace zov::synth
