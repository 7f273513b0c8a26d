/*
 * Widgets under the pointer bid with their area during a frame, and end_frame makes the smallest
 * bidder the owner. In a later frame, claim gives the tooltip to that owner alone, once its due
 * time has come. The returned delay tells when such a frame is needed.
 */
#include "core/tooltip_timer.h"

#include <utility>

namespace zov::gui {
namespace {

constexpr double rest_time = 0.45;
// Sliding along a row of buttons, the next tooltip follows at once.
constexpr double follow_on_time = 0.2;

}  // namespace

TooltipTimer::Shown* TooltipTimer::claim(Id id, Rect rect, Vec2 pointer, double time) {
  if (const float area = rect.width() * rect.height(); area < claimant_area_) {
    claimant_ = id;
    claimant_area_ = area;
  }
  if (id != owner_ || time < due_ || drawn_) return nullptr;
  drawn_ = true;
  if (!shown_) shown_ = Shown{.pointer = pointer};
  return &*shown_;
}

std::optional<double> TooltipTimer::end_frame(double time, double last_move_time) {
  const Id claimant = std::exchange(claimant_, {});
  claimant_area_ = infinity;
  drawn_ = false;
  if (shown_) last_shown_time_ = time;

  if (claimant != owner_) {
    owner_ = claimant;
    shown_.reset();
    const bool follows_on =
        last_shown_time_ && time - *last_shown_time_ < follow_on_time && last_move_time == time;
    due_ = follows_on ? time : time + rest_time;
  } else if (!shown_) {
    // While the tooltip is still awaited, a move at 3.0 puts it off until 3.45.
    due_ = std::max(due_, last_move_time + rest_time);
  }
  if (!owner_ || shown_) return std::nullopt;
  return due_ - time;
}

}  // namespace zov::gui
