/*
 * Runs the main window's part of a frame in two steps: one for time, dropped files, input and
 * requests, the other for drawing. They share the state in `app.shell`, above all the mini mode,
 * which cuts both steps short, and the full-screen request, which each step passes on after the
 * code that may have made it. The frame timer is started at the head of the logic and looked at
 * when drawing ends.
 */
#include "ui/window/frame.h"

#include <cmath>

#include "app/app.h"
#include "app/edition.h"
#include "app/frame_watch.h"
#include "app/life_cycle.h"
#include "app/shell.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "record/recording.h"
#include "record/screen_recorder.h"
#include "skin/theme_install.h"
#include "ui/background/backdrop.h"
#include "ui/root/root_layout.h"
#include "ui/session/restore_offer.h"
#include "ui/stage/stage.h"
#include "ui/window/full_screen.h"
#include "ui/window/mini_mode.h"
#include "zov_gui/ui.h"

namespace zov::player::ui {
namespace {

constexpr float large_zoom = 1.3f;
constexpr float zoom_tolerance = 0.001f;  // a factor this near is left as it is

void follow_zoom_setting(const config::Settings& settings, gui::Context& ctx) {
  const float wanted = settings.ui.large ? large_zoom : 1.0f;
  // Set only on a real difference, so that rounding in the stored factor does not bring on a new
  // zoom in every frame.
  if (std::abs(ctx.zoom() - wanted) > zoom_tolerance) ctx.set_zoom(wanted);
}

void paste_on_right_click(gui::Context& ctx) {
  if (!ctx.input().pointer.secondary.pressed || !ctx.is_typing()) return;
  // The text joins the frame's own events as if it had been typed, so a text field needs no paste
  // code for the right button.
  ctx.input().events.push_back(gui::TextEvent{ctx.paste_text()});
}

// A reset has passed the lock already and closes as it promised: the player never runs on without saving.
void refuse_closing_in_show_mode(App& app, gui::Context& ctx) {
  if (!app.shell.show_lock || !ctx.input().window.close_requested || app.settings_file.was_reset()) return;
  ctx.send(gui::command::CancelClose{});
  notify_locked(app);
}

void take_keys(App& app, gui::Context& ctx) {
  // Looked at before the mini check, because the same keys must also bring the window back. The
  // other shortcuts rest while it is small.
  if (ctx.input().consume(gui::Key::m, gui::ctrl | gui::shift)) toggle_mini_mode(app, ctx);
  if (app.shell.mini) return;
  if (!app.edition.take_keys(app, ctx)) handle_keys(app, ctx);
}

// The screen recorder's pictures: each answer goes to its thread, and the next is asked for.
void record_window(App& app, gui::Context& ctx) {
  if (!app.recording.screen) return;
  std::optional<WindowPicture> arrived;
  if (const auto& shot = ctx.input().screenshot) {
    arrived = WindowPicture{.width = shot->width, .height = shot->height, .rgba = shot->rgba, .owner = shot};
  }
  if (screenrec_tick(app, std::move(arrived))) ctx.send(gui::OsWindow::main, gui::command::TakeScreenshot{});
}

}  // namespace

void prepare_window(App& app, gui::Context& ctx) {
  follow_zoom_setting(app.settings, ctx);
}

void frame_logic(App& app, gui::Context& ctx) {
  app.shell.frame_timer.begin_frame();
  logic(app, ctx.time());
  skin::import_dropped_themes(app, skin::split_theme_files(ctx.input().dropped_files).themes);
  update_backdrop(ctx, app);
  follow_appearance(app, ctx);
  paste_on_right_click(ctx);
  refuse_closing_in_show_mode(app, ctx);
  // Taken from the window before the keys are, since `toggle_full_screen` asks for the opposite of
  // this flag.
  app.shell.fullscreen = ctx.input().window.fullscreen;
  take_keys(app, ctx);
  serve_full_screen_request(app, ctx);
  record_window(app, ctx);
  app.shell.frame_timer.lap(FrameBucket::logic);
}

void draw_frame(App& app, gui::Ui& root) {
  if (app.shell.mini) {
    mini_bar(app, root);
    return watch_frame_times(app);
  }
  follow_zoom_setting(app.settings, root.ctx());
  begin_layout(app);
  app.edition.layout(app, root);
  offer_session_restore(root.ctx(), app);
  end_layout(root.ctx());
  // A second time, for a request made while the layout was drawn. One that was already served is
  // gone, so nothing is sent twice.
  serve_full_screen_request(app, root.ctx());
  watch_frame_times(app);
}

}  // namespace zov::player::ui
