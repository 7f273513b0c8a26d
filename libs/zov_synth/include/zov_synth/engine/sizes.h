// The fixed dimensions of the engine. Everything is built at full size, so that rendering never allocates.
#pragma once

#include <cstddef>

#include "zov_synth/midi/message.h"

namespace zov::synth {

inline constexpr std::size_t max_block_frames = 4096;
// A block is cut at every song event, and into pieces no longer than this.
inline constexpr std::size_t max_sub_block_frames = 512;

inline constexpr std::size_t max_slots = 16;
inline constexpr std::size_t max_voices = 128;  // per slot

// Karaoke songs keep the guide melody on this channel.
inline constexpr std::size_t melody_channel = 8;

// A slot has one strip per MIDI channel, and after them one per drum piece.
inline constexpr std::size_t first_piece_strip = midi::channel_count;
inline constexpr std::size_t piece_strip_count = 16;
inline constexpr std::size_t strips_per_slot = first_piece_strip + piece_strip_count;

inline constexpr std::size_t group_count = 6;
inline constexpr std::size_t max_buses = 8;
inline constexpr std::size_t max_stems = 16;

}  // namespace zov::synth
