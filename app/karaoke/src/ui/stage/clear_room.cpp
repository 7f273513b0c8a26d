/*
 * Cuts a room down until it is clear of the things in it, then shrinks and moves a block to fit
 * what is left. The first step only weighs the block's size and side and moves nothing; the second
 * takes any room, and gives nothing when the cuts have used it up.
 */
#include "ui/stage/clear_room.h"

#include <algorithm>

#include "zov_base/numeric.h"

namespace zov::player::ui {

gui::Rect room_clear_of(gui::Rect room, gui::Rect block, std::span<const gui::Rect> things,
                        std::optional<float> centred_on) {
  const auto centred = [&](gui::Rect cut) {
    if (!centred_on) return cut;
    // A line outside the cut makes this negative, and the room's width with it, so such a cut
    // loses to one that leaves space.
    const float half = std::min(*centred_on - cut.left(), cut.right() - *centred_on);
    return cut.with_left(*centred_on - half).with_right(*centred_on + half);
  };
  room = centred(room);
  // Each thing cuts what the ones before it left, so their order can change the result.
  for (const gui::Rect& thing : things) {
    const gui::Rect kept_off = thing.expand(clear_gap);
    if (!kept_off.intersects(room)) continue;
    const gui::Rect cuts[] = {
        room.with_top(std::max(room.top(), kept_off.bottom())),
        room.with_bottom(std::min(room.bottom(), kept_off.top())),
        centred(kept_off.center().x > block.center().x
                    ? room.with_right(std::min(room.right(), kept_off.left()))
                    : room.with_left(std::max(room.left(), kept_off.right()))),
    };
    // For a block of 400 by 100, a cut of 1000 by 400 scores 2.5 and one of 688 by 500 scores
    // 1.72, so the first wins. On a tie the earliest cut is taken, with below before above before
    // beside.
    const auto scale = [&](gui::Rect shrunk) {
      return std::min(shrunk.width() / block.width(), shrunk.height() / block.height());
    };
    room = *std::ranges::max_element(cuts, {}, scale);
  }
  return room;
}

std::optional<BlockFit> fit_block(gui::Rect block, gui::Rect room, gui::Vec2 anchor) {
  if (room.width() <= 0 || room.height() <= 0 || block.width() <= 0 || block.height() <= 0)
    return std::nullopt;
  const float kept = std::min({1.0f, room.width() / block.width(), room.height() / block.height()});
  const gui::Vec2 size = block.size() * kept;
  // The left-bottom corner after shrinking about the anchor: at half size, a corner 200 left of
  // the anchor comes to 100 left of it.
  const gui::Vec2 wanted = anchor + (gui::Vec2{block.left(), block.bottom()} - anchor) * kept;
  // The inner maximum keeps the upper bound from falling under the lower one through rounding when
  // the block fills the room.
  const gui::Vec2 to{bounded(wanted.x, room.left(), std::max(room.left(), room.right() - size.x)),
                     bounded(wanted.y, room.top() + size.y, std::max(room.top() + size.y, room.bottom()))};
  return BlockFit{block, to, kept};
}

}  // namespace zov::player::ui
