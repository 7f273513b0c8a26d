#include "ui/window/frame.h"

#include "app/app.h"
#include "app/edition.h"
#include "app/life_cycle.h"
#include "app/shell.h"
#include "config/settings.h"
#include "zov_gui/ui.h"

namespace zov::player::ui {
namespace {

constexpr float large_zoom = 1.3f;

void follow_zoom_setting(const config::Settings& settings, gui::Context& ctx) {
  const float wanted = settings.ui_large ? large_zoom : 1.0f;
  if (ctx.zoom() != wanted) ctx.set_zoom(wanted);
}

}  // namespace

void prepare_window(App& app, gui::Context& ctx) {
  follow_zoom_setting(app.settings, ctx);
}

void frame_logic(App& app, gui::Context& ctx) {
  app.shell.frame_timer.begin_frame();
  logic(app, ctx.time());
  app.shell.fullscreen = ctx.input().window.fullscreen;
  app.edition.take_keys(app, ctx);
  app.shell.frame_timer.lap(FrameBucket::logic);
}

void draw_frame(App& app, gui::Ui& root) {
  follow_zoom_setting(app.settings, root.ctx());
  app.edition.layout(app, root);
}

}  // namespace zov::player::ui
