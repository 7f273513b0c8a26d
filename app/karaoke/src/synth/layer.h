// One slot of the engine as the player plans it: an instrument of the rack, and what it answers.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

namespace zov::player {

struct Layer {
  std::size_t font = 0;               // a rack position
  std::optional<std::size_t> preset;  // none follows the song's program changes
  std::bitset<128> programs = ~std::bitset<128>();
  std::bitset<128> notes = ~std::bitset<128>();
  std::optional<std::array<std::uint16_t, 128>> program_map;  // preset indexes by program
  std::bitset<16> channels;
  std::bitset<16> program_channels;  // where `programs` applies; elsewhere every program is answered
  bool drums = false;

  // A base layer plays all that no lock and no drum-piece choice takes from it.
  bool is_base() const { return !preset && !program_map; }
  bool operator==(const Layer&) const = default;
};

}  // namespace zov::player
