// Where a block of texts on the stage goes when it would meet what stands there: the song's title, the key
// and volume box, the chord chart.
#pragma once

#include <optional>
#include <span>

#include "zov_gui/geometry.h"

namespace zov::player::ui {

// How far the stage's texts keep from what they make way for.
inline constexpr float clear_gap = 12;

// The room that `block` keeps to in `room`, clear of each of `things` by the gap: below each, above it or
// beside it, whichever leaves the block more of its size. With `centred_on`, only as wide on each side of
// that line as the room reaches on both, for a block that stays centred on it.
gui::Rect room_clear_of(gui::Rect room, gui::Rect block, std::span<const gui::Rect> things,
                        std::optional<float> centred_on = std::nullopt);

// A block shrunk alike into a room, no larger than it was: each point of it goes to `at(point)`.
struct BlockFit {
  gui::Rect from;
  gui::Vec2 to;  // where its left-bottom corner goes
  float kept = 1;

  gui::Vec2 at(gui::Vec2 point) const {
    return {to.x + (point.x - from.left()) * kept, to.y - (from.bottom() - point.y) * kept};
  }
};

// Into `room`, shrunk about `anchor` and then moved no further than the room asks; nothing where there is no
// room.
std::optional<BlockFit> fit_block(gui::Rect block, gui::Rect room, gui::Vec2 anchor);

}  // namespace zov::player::ui
