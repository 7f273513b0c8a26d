// A slot is one instrument bound to some MIDI channels. The player builds it and hands it to the engine.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>

#include "zov_synth/engine/sizes.h"
#include "zov_synth/instrument/drum_map.h"
#include "zov_synth/params.h"

namespace zov::synth {

struct Instrument;
class Slot;

using KeySet = std::bitset<midi::key_count>;
using ProgramSet = std::bitset<128>;
using ChannelSet = std::bitset<midi::channel_count>;

// Which notes a slot plays, and how. By default: all of them, as they are.
struct SlotLayout {
  ProgramSet programs = ~ProgramSet();  // accepted on `program_channels`
  KeySet drum_keys = ~KeySet();         // played on drum channels
  float gain = 1;
  float pan = 0;
  std::int32_t transpose = 0;  // semitones
  float tune = 0;              // cents
  float bend_range = 2;        // semitones, until the song sets its own
  ChannelSet channels = 0xFFFF;
  ChannelSet program_channels;  // where `programs` filters notes and the program map picks the preset
  std::uint8_t key_low = 0;
  std::uint8_t key_high = 127;
  std::uint8_t vel_low = 1;
  std::uint8_t vel_high = 127;
  bool mute = false;
  bool solo = false;
};

// The preset index for each program number.
using ProgramMap = std::array<std::uint16_t, 128>;
inline constexpr std::uint16_t unmapped_program = 0xFFFF;

// One value for each drum-piece strip.
using PieceValues = std::array<float, piece_strip_count>;

struct SlotDeleter {
  void operator()(Slot* slot) const;
};
using SlotPtr = std::unique_ptr<Slot, SlotDeleter>;

// Strips beyond the end of `strips` take the default settings. Their insert objects are sent separately.
SlotPtr make_slot(std::shared_ptr<const Instrument> instrument, std::size_t preset = 0,
                  const SlotLayout& layout = {}, std::span<const StripParams> strips = {},
                  const DrumMap& drums = {});

}  // namespace zov::synth
