// The drum phrases that lead from one song of a medley into the next, or into a chorus.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zov::player {

struct FillHit {
  double beat = 0;  // from the fill's start
  std::uint8_t note = 0;
  std::uint8_t velocity = 0;
};

// The texts are Thai, and are translated where they are shown.
struct MedleyFill {
  std::string_view name;
  std::string_view description;
  double beats = 0;  // the hits on this last beat are the landing
  std::span<const FillHit> hits;
};

// The settings count these from 1, so their order is fixed.
std::span<const MedleyFill> medley_fills();

}  // namespace zov::player
