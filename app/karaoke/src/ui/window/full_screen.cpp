#include "ui/window/full_screen.h"

#include "app/app.h"
#include "app/shell.h"
#include "config/settings.h"
#include "zov_base/numeric.h"
#include "zov_gui/context.h"

namespace zov::player::ui {

void set_full_screen(App& app, gui::Context& ctx, bool on) {
  app.shell.fullscreen = on;
  ctx.send(gui::OsWindow::main, gui::command::Fullscreen{on});
}

void toggle_full_screen(App& app, gui::Context& ctx) {
  if (ctx.current_window() == gui::OsWindow::main) return set_full_screen(app, ctx, !app.shell.fullscreen);

  const config::SecondScreen& screen = app.settings.second_screen;
  gui::command::Fullscreen command{.on = !screen.fullscreen};
  if (command.on && screen.monitor) command.monitor = saturate<int>(*screen.monitor);
  ctx.send(command);
}

}  // namespace zov::player::ui
