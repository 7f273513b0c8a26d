/*
 * Turns full screen on or off for the window being drawn. The main window's wish goes through
 * `set_full_screen` and waits in the shell until it is served, while the second window gets its
 * command directly, built from its own settings.
 */
#include "ui/window/full_screen.h"

#include <utility>

#include "app/app.h"
#include "app/shell.h"
#include "config/settings.h"
#include "zov_base/numeric.h"
#include "zov_gui/context.h"

namespace zov::player::ui {

void toggle_full_screen(App& app, gui::Context& ctx) {
  if (ctx.current_window() == gui::OsWindow::main) return set_full_screen(app, !app.shell.fullscreen);

  const config::SecondScreen& screen = app.settings.stage.second_screen;
  gui::command::Fullscreen command{.on = !screen.fullscreen};
  if (command.on && screen.monitor) command.monitor = saturate<int>(*screen.monitor);
  ctx.send(command);
}

void serve_full_screen_request(App& app, gui::Context& ctx) {
  // Taking the request empties it, so one request sends one command.
  if (const auto on = std::exchange(app.shell.fullscreen_request, std::nullopt)) {
    ctx.send(gui::OsWindow::main, gui::command::Fullscreen{*on});
  }
}

}  // namespace zov::player::ui
