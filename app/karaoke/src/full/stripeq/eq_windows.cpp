/*
 * Opens an editor window for the strip or bus that app.mixer_window names. The slots are read anew
 * each frame, so emptying one from inside the editor closes its window on the next.
 */
#include "full/stripeq/eq_windows.h"

#include <algorithm>

#include "full/stripeq/eq_editor.h"
#include "mix/mixer_window.h"
#include "ui/kit.h"

namespace zov::player::ui::stripeq {
namespace {

// The height limit is the screen below the starting place less a margin of 10, but at least 200: a
// screen 900 high with a top of 80 gives 810.
void window_panel(gui::Context& ctx, App& app, std::string_view id, gui::Vec2 first_place, EqTarget target) {
  // A short screen scrolls the table rather than cutting it off.
  const float tallest = std::max(ctx.screen().height() - first_place.y - 10, 200.0f);
  gui::window(ctx, id,
              {.frame = panel_frame(14, 14),
               .default_pos = first_place,
               .default_size = {620, 820},
               .max_size = {gui::infinity, tallest},
               .scroll = true},
              [&](gui::Ui& ui) { eq_graph(app, ui, target); });
}

}  // namespace

void show_strip_window(gui::Context& ctx, App& app) {
  const auto strip = app.mixer_window.strip_eq_window;
  if (!strip) return;
  window_panel(ctx, app, "strip-eq-window", {80, 80}, eq_target(*strip));
}

void show_group_window(gui::Context& ctx, App& app) {
  const auto group = app.mixer_window.group_eq_window;
  if (!group || *group >= mixer_group_count) return;
  window_panel(ctx, app, "group-eq-window", {120, 100}, {EqKind::group, *group});
}

}  // namespace zov::player::ui::stripeq
