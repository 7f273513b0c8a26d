/*
 * Draws the lyrics or the video in a second system window each frame, or the lyrics in a floating
 * window inside the main one when that fails. While the setting is open the window's description
 * stays in the context's memory, and finding none there is how second_screen() knows that it has
 * just opened. Inside the window, place and size are copied back to the settings, full-screen
 * commands are sent, and the window's own keys are taken before the player's.
 */
#include "full/screen2/second_screen.h"

#include "app/app.h"
#include "app/screen_actions.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "full/media/media_windows.h"
#include "full/screen2/screen2_ids.h"
#include "media/media.h"
#include "ui/kit.h"
#include "ui/stage/stage.h"
#include "ui/window/full_screen.h"
#include "zov_gui/os_window.h"

namespace zov::player::ui {
namespace {

using config::SecondScreen;

constexpr gui::Vec2 smallest_size{320, 180};
constexpr gui::Vec2 embedded_size{480, 270};
constexpr double cursor_patience = 2;  // seconds
constexpr std::string_view second_screen_failure = "second-screen";

gui::OsWindowOptions describe(const SecondScreen& screen) {
  gui::OsWindowOptions window{.kind = "second screen",
                              .title = std::string(tr("ZOV KARAOKE — จอเนื้อร้อง")),
                              .size = {screen.size[0], screen.size[1]},
                              .min_size = smallest_size};
  if (screen.pos) window.position = {(*screen.pos)[0], (*screen.pos)[1]};
  // Full screen with no monitor stored is left out here; window_contents() asks for it in the
  // first frame instead.
  if (screen.fullscreen && screen.monitor) window.fullscreen_monitor = saturate<int>(*screen.monitor);
  return window;
}

void remember_window(const gui::WindowInfo& window, SecondScreen& screen) {
  screen.fullscreen = window.fullscreen;
  // Full screen leaves the stored size and place alone, so that they still describe the plain
  // window once it ends.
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
  // Escape is consumed before the setting is looked at, so it is taken here even when the window
  // is not in full screen, and then does nothing.
  const bool leave = input.consume(gui::Key::escape) && app.settings.stage.second_screen.fullscreen;
  if (letter || function_key || leave) toggle_full_screen(app, ctx);
}

void hide_idle_cursor(gui::Context& ctx) {
  // With the last move at 10.0 and the time now 11.5, 0.5 is left and a repaint is asked for in
  // 0.55, just past the limit. Without it a still window might not get the frame that hides the
  // cursor.
  const double time_left = ctx.input().pointer.last_move_time + cursor_patience - ctx.time();
  if (time_left >= 0) return ctx.request_repaint(time_left + 0.05);
  if (!ctx.is_menu_open()) ctx.set_cursor(gui::Cursor::hidden);
}

void window_contents(gui::Ui& root, App& app, bool just_opened) {
  gui::Context& ctx = root.ctx();
  SecondScreen& screen = app.settings.stage.second_screen;
  if (ctx.input().window.close_requested) {
    screen.open = false;
    return ctx.request_repaint();
  }
  // The first frame writes nothing back, so the settings still say what was asked for when full
  // screen is decided below.
  if (!just_opened) {
    remember_window(ctx.input().window, screen);
  } else if (screen.fullscreen && !screen.monitor) {
    ctx.send(gui::command::Fullscreen{});
  }
  if (const bool* wanted = kept::second_fullscreen_request.find(ctx)) {
    gui::command::Fullscreen command{.on = *wanted};
    if (*wanted && screen.monitor) command.monitor = saturate<int>(*screen.monitor);
    ctx.send(command);
    // Removed once sent, or the command would go out again in each frame.
    kept::second_fullscreen_request.remove(ctx);
  }
  take_window_keys(ctx, app);
  handle_keys(app, ctx);  // the host may have this window in front through a whole show
  if (app.media.video.host == VideoHost::second_screen) {
    root.central_panel([&](gui::Ui& stage) { second_screen_video(stage, app); });
    return;
  }
  root.central_panel([&](gui::Ui& stage) { karaoke_screen(stage, app, true); });
  if (screen.fullscreen) hide_idle_cursor(ctx);
}

// Where the system gives no window of its own, the lyrics float in the main one, where they keep neither
// place nor size and the main window's keys stay its own.
void embedded_window(gui::Context& ctx, App& app, const gui::OsWindowOptions& window) {
  gui::window(ctx, "second-screen-inside",
              {.title = window.title,
               .open = &app.settings.stage.second_screen.open,
               .default_size = embedded_size,
               .min_size = embedded_size},
              [&](gui::Ui& inside) {
                // At least 480 by 270 is taken however little room is left, so the stage is never
                // laid out smaller than that.
                const gui::Rect room = inside.take(gui::max(inside.available_size(), embedded_size));
                inside.place(room, [&](gui::Ui& stage) { karaoke_screen(stage, app, true); });
              });
}

}  // namespace

void second_screen(gui::Context& ctx, App& app) {
  if (!app.settings.stage.second_screen.open) {
    // Zero stands for no window while the setting is closed. Dropping the description makes the
    // next opening read the settings afresh.
    app.media.video.second_window = 0;
    return kept::second_window.remove(ctx);
  }

  // Described once, so that a window which the user is moving is not put back.
  const bool just_opened = !kept::second_window.find(ctx);
  if (just_opened) kept::second_window.set(ctx, describe(app.settings.stage.second_screen));
  const gui::OsWindowOptions& window = kept::second_window.at(ctx);
  const gui::ShownWindow shown = gui::os_window(
      ctx, "second-screen", window, [&](gui::Ui& root) { window_contents(root, app, just_opened); });
  app.media.video.second_window = shown.native_handle;
  if (!shown.failure) return failure_ended(app.toasts, second_screen_failure);
  withdraw(app.toasts, second_screen_opened);  // it did not open as that said
  report_failure(app.toasts, second_screen_failure,
                 trf("เปิดจอที่สองเป็นหน้าต่างแยกไม่ได้ จึงแสดงในหน้าต่างหลัก: {}", shown.failure->reason));
  embedded_window(ctx, app, window);
}

}  // namespace zov::player::ui
