#include "full/screen2/second_screen.h"

#include "app/app.h"
#include "config/settings.h"
#include "full/screen2/screen2_ids.h"
#include "ui/kit.h"
#include "ui/stage/stage.h"
#include "ui/window/full_screen.h"

namespace zov::player::ui {
namespace {

using config::SecondScreen;

constexpr gui::Vec2 smallest_size{320, 180};
constexpr double cursor_patience = 2;  // seconds

gui::SecondWindow describe(const SecondScreen& screen) {
  gui::SecondWindow window{.title = std::string(tr("ZOV KARAOKE — จอเนื้อร้อง")),
                           .size = {screen.size[0], screen.size[1]},
                           .min_size = smallest_size};
  if (screen.pos) window.position = {(*screen.pos)[0], (*screen.pos)[1]};
  if (screen.fullscreen && screen.monitor) window.fullscreen_monitor = saturate<int>(*screen.monitor);
  return window;
}

void remember_window(const gui::WindowInfo& window, SecondScreen& screen) {
  screen.fullscreen = window.fullscreen;
  if (window.fullscreen) return;
  screen.size = {window.size.x, window.size.y};
  if (window.position) screen.pos = {window.position->x, window.position->y};
}

// These are kept from the player's own keys, for which F would begin a search.
void take_window_keys(gui::Context& ctx, App& app) {
  gui::Input& input = ctx.input();
  const bool letter = input.consume(gui::Key::f);
  if (letter) input.consume_text();
  const bool function_key = input.consume(gui::Key::f11);
  const bool leave = input.consume(gui::Key::escape) && app.settings.second_screen.fullscreen;
  if (letter || function_key || leave) toggle_full_screen(app, ctx);
}

void hide_idle_cursor(gui::Context& ctx) {
  const double time_left = ctx.input().pointer.last_move_time + cursor_patience - ctx.time();
  if (time_left >= 0) return ctx.request_repaint(time_left + 0.05);
  if (!ctx.is_menu_open()) ctx.set_cursor(gui::Cursor::hidden);
}

void window_contents(gui::Ui& root, App& app, bool just_opened) {
  gui::Context& ctx = root.ctx();
  SecondScreen& screen = app.settings.second_screen;
  if (ctx.input().window.close_requested) {
    screen.open = false;
    return ctx.request_repaint();
  }
  if (!just_opened) {
    remember_window(ctx.input().window, screen);
  } else if (screen.fullscreen && !screen.monitor) {
    ctx.send(gui::command::Fullscreen{});
  }
  take_window_keys(ctx, app);
  root.central_panel([&](gui::Ui& stage) { karaoke_screen(stage, app); });
  if (screen.fullscreen) hide_idle_cursor(ctx);
}

}  // namespace

void second_screen(gui::Context& ctx, App& app) {
  if (!app.settings.second_screen.open) return kept::second_window.remove(ctx);

  // Described once, so that a window which the user is moving is not put back.
  const bool just_opened = !kept::second_window.find(ctx);
  if (just_opened) kept::second_window.set(ctx, describe(app.settings.second_screen));
  ctx.second_window(kept::second_window.at(ctx),
                    [&](gui::Ui& root) { window_contents(root, app, just_opened); });
}

}  // namespace zov::player::ui
