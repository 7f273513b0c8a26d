/*
 * Shrinks the main window to a small bar at the top of the screen and brings it back.
 * `app.shell.mini` is both the flag that the mode is on and the record of the window's former
 * size, place and state, so shrinking must read the window before it sends the first command.
 */
#include "ui/window/mini_mode.h"

#include "app/app.h"
#include "app/edition.h"
#include "app/shell.h"
#include "ui/kit.h"

namespace zov::player::ui {
namespace {

namespace command = gui::command;

constexpr gui::Vec2 bar_size = {170, 44};
constexpr float left_on_unknown_monitor = 400;

MiniMode shrink(gui::Context& ctx) {
  const gui::WindowInfo& window = ctx.input().window;
  MiniMode before{.size = {window.size.x, window.size.y},
                  .was_maximized = window.maximized,
                  .was_fullscreen = window.fullscreen};
  if (window.position) before.position = {window.position->x, window.position->y};

  if (window.fullscreen) ctx.send(command::Fullscreen{false});
  if (window.maximized) ctx.send(command::Maximize{false});
  ctx.send(command::Decorations{false});
  ctx.send(command::AlwaysOnTop{true});
  // The limit goes down before the size does; the old, larger limit would otherwise hold the
  // window above 170 by 44.
  ctx.send(command::MinSize{bar_size});
  ctx.send(command::Size{bar_size});
  // Centred at the top: a monitor 1920 wide gives (1920 - 170) / 2 = 875. One narrower than the
  // bar gives 0, not a negative place.
  const float left = window.monitor_size ? std::max((window.monitor_size->x - bar_size.x) / 2, 0.0f)
                                         : left_on_unknown_monitor;
  ctx.send(command::Position{{left, 0}});
  return before;
}

void restore(gui::Context& ctx, const MiniMode& before, WindowSize smallest) {
  ctx.send(command::Decorations{true});
  ctx.send(command::AlwaysOnTop{false});
  // The limit was set before any zoom, and must come back the same on the screen.
  ctx.send(command::MinSize{gui::Vec2{smallest.width, smallest.height} / ctx.zoom()});
  // The plain size and place come back before maximized and full screen, so that leaving those
  // states later finds the former window again.
  ctx.send(command::Size{{before.size.x, before.size.y}});
  if (before.position) ctx.send(command::Position{{before.position->x, before.position->y}});
  if (before.was_maximized) ctx.send(command::Maximize{true});
  if (before.was_fullscreen) ctx.send(command::Fullscreen{true});
}

}  // namespace

void toggle_mini_mode(App& app, gui::Context& ctx) {
  // The record is taken out as it is tested, which turns the mode off before the window is
  // restored.
  if (const auto before = std::exchange(app.shell.mini, std::nullopt)) {
    restore(ctx, *before, app.edition.info().smallest_window);
  } else {
    app.shell.mini = shrink(ctx);
  }
  // The other layout has to show at once, without waiting for the next input.
  ctx.request_repaint();
}

void mini_bar(App& app, gui::Ui& root) {
  root.central_panel([&](gui::Ui& ui) {
    const gui::Button look = {
        .min_size = ui.available_size(),
        .tooltip = tr("เอาโปรแกรมกลับมาเหมือนเดิม (Ctrl Shift M) เพลงเล่นต่อเนื่องอยู่ตลอด"),
    };
    if (chip(ui, with_icon(icon::maximize, tr("ขยายกลับ")), true, look).clicked())
      toggle_mini_mode(app, ui.ctx());
  });
}

}  // namespace zov::player::ui
