// Moving a selection in a list that may be empty, or may have shrunk. In an empty list it is 0.
#pragma once

#include <algorithm>
#include <cstdint>

namespace zov::player {

enum class Step : std::uint8_t { back, forward };

constexpr std::size_t held_within(std::size_t row, std::size_t count) {
  return count == 0 ? 0 : std::min(row, count - 1);
}

// Wraps round.
constexpr std::size_t stepped(std::size_t row, Step step, std::size_t count) {
  return count == 0 ? 0 : (step == Step::forward ? row + 1 : row + count - 1) % count;
}

}  // namespace zov::player
