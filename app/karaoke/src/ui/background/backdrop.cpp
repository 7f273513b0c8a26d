/*
 * Joins the app's settings and shell to the background module. The update keeps the state between
 * frames, passes the slideshow's time in and out through the shell, and turns a message into a
 * toast. Painting takes the app as const and draws from the state that the update left.
 */
#include "ui/background/backdrop.h"

#include "app/app.h"
#include "app/host.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "assets/discovery.h"
#include "config/settings.h"
#include "skin/festival_pictures.h"
#include "ui/background/background.h"
#include "ui/background/background_ids.h"
#include "ui/stage/stage_ids.h"

namespace zov::player::ui {

void update_backdrop(gui::Context& ctx, App& app) {
  background::State& state = kept::background.at(ctx);
  // The outer optional records that the lookup was made, so a lookup that found nothing is not
  // repeated.
  if (!state.default_picture) {
    state.default_picture = default_background_path(app.host.folders);
    state.watch = app.host.pictures;
  }
  // The slideshow's "next picture" asks by setting its time to 0.
  if (app.shell.background_next_at == 0) state.next_slide = 0;
  const auto message = background::update(state, ctx, skin::background_pictures(app.settings, app.host));
  app.shell.background_next_at = state.next_slide;
  if (message) report_error(app.toasts, *message);
}

void paint_backdrop(gui::Context& ctx, const gui::Painter& painter, gui::Rect rect, const App& app) {
  const background::State* state = kept::background.find(ctx);
  // Before the first update there is no state yet, and the area is plain black.
  if (!state) return painter.fill(rect, gui::Color::rgb(0, 0, 0));
  const config::Background shown = skin::background_pictures(app.settings, app.host);
  background::paint(*state, painter, rect, shown, ctx.time(), kept::kick_flash.get(ctx));
}

}  // namespace zov::player::ui
