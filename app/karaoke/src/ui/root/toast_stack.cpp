#include "ui/root/toast_stack.h"

#include <algorithm>
#include <functional>
#include <span>

#include "app/app.h"
#include "app/toasts.h"
#include "search/overlay.h"
#include "session/session.h"
#include "sound/sound_windows.h"
#include "ui/kit.h"
#include "ui/root/window_ids.h"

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

// As many as the window has room for above the bar, newest first: a stack that grew past the top would be
// pushed down over the bar's buttons. Errors are kept before notices, so that what went wrong is not pushed
// away by what followed it, as a damaged catalogue is by the scans and the sound bank that come after it.
std::vector<std::size_t> toasts_shown(const gui::Painter& painter, std::span<const Toast> toasts,
                                      float height) {
  float room = height - gap - top_margin;
  std::vector<std::size_t> shown;
  for (const bool errors : {true, false}) {
    for (std::size_t index = toasts.size(); index-- > 0 && shown.size() < most_shown;) {
      if (toasts[index].error != errors) continue;
      const float taken = toast_text(painter, toasts[index]).height() + 2 * padding.y + gap;
      if (taken > room && !shown.empty()) break;
      room -= taken;
      shown.push_back(index);
    }
  }
  std::ranges::sort(shown, std::greater{});
  return shown;
}

// Where the stack stands: the bottom of its column and the room above that. Over the offer to put back the
// last show it would hide that offer's buttons, so it stands below the offer or above it, where the room is
// larger. The offer's place is the frame before's, for it is drawn after the toasts.
struct StackPlace {
  float bottom;
  float room;
};

StackPlace stack_place(const gui::Context& ctx, const App& app, float right, float bottom, float top) {
  const StackPlace corner{bottom, bottom - top};
  if (!app.session.offer) return corner;
  const std::optional<gui::Rect> offer = ctx.area_rect(gui::Id(session_offer_id));
  if (!offer || offer->left() >= right || offer->right() <= right - card_width || offer->top() >= bottom)
    return corner;
  const StackPlace below{bottom, bottom - std::max(offer->bottom(), top)};
  const StackPlace above{offer->top() - gap, offer->top() - gap - top};
  return below.room >= above.room ? below : above;
}

}  // namespace

void toast_stack(gui::Context& ctx, const App& app, float right_margin, float top_clear) {
  const std::vector<Toast>& toasts = app.toasts.shown;
  // Above the bottom bar, and above a popup of it while one is open.
  const float popup_reach = std::exchange(kept::bar_popup_reach.at(ctx), 0.0f);
  if (toasts.empty() || app.overlay.open || app.sound_windows.panel) return;

  // As wide as the widest can be, so that none shifts when another comes or goes.
  const gui::Rect screen = ctx.screen();
  const StackPlace place = stack_place(ctx, app, screen.right() - right_margin,
                                       screen.bottom() - 86 - popup_reach, screen.top() + top_clear);
  const gui::Area corner = {.order = gui::Order::tooltip,
                            .anchor = gui::Anchor::right_bottom,
                            .offset = {-right_margin, place.bottom - screen.bottom()},
                            .min_width = card_width,
                            .click_through = true,
                            .keeps_tooltips_off = true};
  gui::area(ctx, toast_stack_id, corner, [&](gui::Ui& ui) {
    ui.column({.align = gui::Align::end, .spacing = gap}, [&](gui::Ui& stack) {
      for (const std::size_t index : toasts_shown(stack.painter(), toasts, place.room))
        toast_card(stack, toasts[index], toast_text(stack.painter(), toasts[index]), app.now);
    });
    ui.space(gap);
  });
}

}  // namespace zov::player::ui
