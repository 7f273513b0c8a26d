// Which group a strip belongs to, and which entry of the output split it follows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zov_synth/params.h"

namespace zov::synth {

enum class Group : std::uint8_t { drums, keys, melody, plucked, winds, strings };

// `strip` counts the MIDI channels and then the drum pieces; `program` is that of its channel.
Group group_of(std::size_t strip, std::uint8_t program);

// The index into `SplitMap::family_mask`: the General MIDI families, with the guitars split in three.
std::size_t program_family(std::uint8_t program);
std::uint16_t split_mask(const SplitMap& map, std::size_t strip, std::uint8_t program);

}  // namespace zov::synth
