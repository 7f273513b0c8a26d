#include "ui/root/toast_stack.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "app/app.h"
#include "app/toasts.h"
#include "search/overlay.h"
#include "session/session.h"
#include "sound/sound_windows.h"
#include "ui/kit.h"
#include "ui/root/window_ids.h"
#include "ui/stage/stage.h"

namespace zov::player::ui {
namespace {

constexpr std::size_t most_shown = 4;
constexpr double fade_in_seconds = 0.25;
constexpr float text_width = 380;
constexpr gui::Vec2 padding{12, 8};
constexpr float gap = 6;
constexpr float top_margin = 16;
constexpr float card_width = text_width + 2 * padding.x;

gui::TextLayout toast_text(const gui::Painter& painter, const Toast& toast) {
  return painter.layout(toast.text, 13, gui::wrapped(text_width));
}

void toast_card(gui::Ui& stack, const Toast& toast, const gui::TextLayout& text, double now) {
  const auto opacity = static_cast<float>(bounded((now - toast.time) / fade_in_seconds, 0, 1));
  if (opacity < 1) stack.ctx().request_repaint();

  const Palette& colors = palette();
  const gui::Painter painter = stack.painter().faded(opacity);
  const gui::Rect card = stack.take(text.size() + padding * 2);
  painter.box(card, 0, colors.glass.with_alpha(232), {1, toast.error ? colors.danger : veil(90, 60)});
  if (toast.error) stack.mark("error-toast", card);
  painter.text(card.min + padding, text, toast.error ? mix(colors.text, colors.danger, 0.35f) : colors.text);
}

// The newest that fit in `room` above the bar, newest first: a stack that grew past the top would be pushed
// down over the bar's buttons. Errors are kept before notices, so that what went wrong is not pushed away by
// what followed it, as a damaged catalogue is by the scans and the sound bank that come after it.
std::vector<std::size_t> toasts_fitting(const gui::Painter& painter, std::span<const Toast> toasts,
                                        float room) {
  std::vector<std::size_t> shown;
  for (const bool errors : {true, false}) {
    for (std::size_t index = toasts.size(); index-- > 0 && shown.size() < most_shown;) {
      if (toasts[index].error != errors) continue;
      const float taken = toast_text(painter, toasts[index]).height() + 2 * padding.y + gap;
      if (taken > room) break;
      room -= taken;
      shown.push_back(index);
    }
  }
  std::ranges::sort(shown, std::greater{});
  return shown;
}

// A column that the stack may stand in: its right edge, its bottom and the room above that.
struct StackPlace {
  float right;
  float bottom;
  float room;
};

// The stretches of the column ending at `right`, from `bottom` up to `top`, that meet none of `clear_of`,
// lowest first.
void add_places(std::vector<StackPlace>& places, float right, float bottom, float top,
                std::span<const gui::Rect> clear_of) {
  const float left = right - card_width;
  std::vector<gui::Rect> across;
  for (const gui::Rect& thing : clear_of) {
    if (thing.left() < right && thing.right() > left) across.push_back(thing);
  }
  std::ranges::sort(across, std::greater{}, &gui::Rect::bottom);
  float below = bottom;
  for (const gui::Rect& thing : across) {
    if (thing.bottom() + gap < below)
      places.push_back({right, below, below - std::max(thing.bottom() + gap, top)});
    below = std::min(below, thing.top() - gap);
    if (below <= top) return;
  }
  places.push_back({right, below, below - top});
}

// What the stack keeps clear of in this frame: an open menu, the offer to put back the last show (whose
// buttons it would hide), the key and volume box and the mixer's header. The offer's place is the frame
// before's, for it is drawn after the toasts.
std::vector<gui::Rect> kept_clear(const gui::Context& ctx, const App& app, std::optional<gui::Rect> mixer) {
  std::vector<gui::Rect> things = ctx.open_menu_rects();
  if (app.session.offer) {
    if (const auto offer = ctx.area_rect(gui::Id(session_offer_id))) things.push_back(*offer);
  }
  if (const auto box = live_box_place(ctx, app)) things.push_back(*box);
  if (mixer) things.push_back(*mixer);
  return things;
}

// Its corner unless something there must stay in sight: then the stretch of its column beside that, or of a
// column just left of it, that shows the most of the toasts: where it stood the frame before if that is one
// of those, so that it does not leap across the window when a toast leaves it, else the nearest to the
// corner.
struct Stack {
  StackPlace place;
  std::vector<std::size_t> shown;
};

Stack stack_in_room(const gui::Painter& painter, std::span<const Toast> toasts, gui::Rect room,
                    std::span<const gui::Rect> clear_of, std::optional<gui::Vec2> stood) {
  std::vector<StackPlace> places;
  add_places(places, room.right(), room.bottom(), room.top(), clear_of);
  for (const gui::Rect& thing : clear_of) {
    const float right = thing.left() - gap;
    if (thing.left() < room.right() && thing.right() > room.right() - card_width &&
        right - card_width >= room.left())
      add_places(places, right, room.bottom(), room.top(), clear_of);
  }
  const auto stood_in = [&](const StackPlace& place) {
    return stood && std::abs(place.right - stood->x) < 0.5f && std::abs(place.bottom - stood->y) < 0.5f;
  };
  std::optional<Stack> best;
  for (const StackPlace& place : places) {
    auto shown = toasts_fitting(painter, toasts, place.room);
    if (!best || shown.size() > best->shown.size() ||
        (shown.size() == best->shown.size() && stood_in(place) && !stood_in(best->place)))
      best = Stack{place, std::move(shown)};
  }
  // Where none fits, or what must stay in sight fills every column, the newest error, or else the newest,
  // stands in its corner all the same: a toast that is never seen tells nothing.
  if (!best || best->shown.empty()) {
    const auto error = std::ranges::find_if(toasts.rbegin(), toasts.rend(), &Toast::error);
    const auto newest = error == toasts.rend() ? toasts.rbegin() : error;
    const StackPlace corner{room.right(), room.bottom(), room.height()};
    best = Stack{places.empty() ? corner : places.front(),
                 {static_cast<std::size_t>(toasts.rend() - newest - 1)}};
  }
  return std::move(*best);
}

}  // namespace

void toast_stack(gui::Context& ctx, const App& app, const ToastRoom& room) {
  const std::vector<Toast>& toasts = app.toasts.shown;
  // Above the bottom bar, and above a popup of it while one is open.
  const float popup_reach = std::exchange(kept::bar_popup_reach.at(ctx), 0.0f);
  const std::optional<gui::Rect> mixer = std::exchange(kept::mixer_header.at(ctx), std::nullopt);
  std::optional<gui::Vec2>& stood = kept::toast_corner.at(ctx);
  if (toasts.empty() || app.overlay.open || app.sound_windows.panel) {
    stood.reset();
    return;
  }

  // As wide as the widest can be, so that none shifts when another comes or goes.
  const gui::Rect screen = ctx.screen();
  const gui::Rect column{{screen.left() + room.right_margin, screen.top() + room.top_clear + top_margin},
                         {screen.right() - room.right_margin, screen.bottom() - 86 - popup_reach}};
  const gui::Painter measure = ctx.painter({gui::Order::tooltip, gui::Id(toast_stack_id)});
  const Stack stack = stack_in_room(measure, toasts, column, kept_clear(ctx, app, mixer), stood);
  stood = gui::Vec2{stack.place.right, stack.place.bottom};
  const gui::Area corner = {
      .order = gui::Order::tooltip,
      .anchor = gui::Anchor::right_bottom,
      .offset = {stack.place.right - screen.right(), stack.place.bottom - screen.bottom()},
      .min_width = card_width,
      .click_through = true,
      .keeps_tooltips_off = true};
  gui::area(ctx, toast_stack_id, corner, [&](gui::Ui& ui) {
    ui.column({.align = gui::Align::end, .spacing = gap}, [&](gui::Ui& stack_ui) {
      for (const std::size_t index : stack.shown)
        toast_card(stack_ui, toasts[index], toast_text(stack_ui.painter(), toasts[index]), app.now);
    });
    ui.space(gap);
  });
}

}  // namespace zov::player::ui
