#include "full/bar/bar_panel.h"

#include "app/app.h"
#include "config/settings.h"
#include "full/bar/bottom_bar.h"
#include "full/mixer/mixer.h"
#include "full/setlist/setlist_window.h"
#include "ui/kit.h"
#include "ui/menus/menus.h"

namespace zov::player::ui {
namespace {

constexpr float hidden_height = 24;
constexpr float air = 4;  // between the bar and the windows above it

void set_bar_hidden(gui::Context& ctx, App& app, bool hidden) {
  app.settings.ui.hide_bar = hidden;
  ctx.request_repaint();
}

void show_bar_tab(gui::Ui& panel, App& app) {
  const gui::Rect strip = panel.max_rect();
  const auto menu = [&](gui::Ui& entries) { main_menu(entries, app); };
  panel.interact(strip, gui::Sense::click).context_menu(menu);

  const gui::Painter& painter = panel.painter();
  const gui::TextLayout text = painter.layout(tr("แสดงแถบด้านล่าง"), 12);
  const gui::Response tab =
      panel.interact(strip.place({text.width() + 24, 20}, gui::Anchor::center), gui::Sense::click)
          .tooltip(tr("นำแถบควบคุมด้านล่างกลับมา (ปุ่มเล่น หยุด เพลงถัดไป และปุ่มอื่นๆ) · คลิกขวาที่แถบนี้เพื่อเปิดเมนู"))
          .context_menu(menu);
  painter.box(tab.rect, 3, palette().ink.faded(tab.hovered() ? 1 : 0.9f), {1.5f, palette().accent});
  painter.text(tab.rect.center(), gui::Anchor::center, text, palette().text);
  if (tab.clicked()) set_bar_hidden(panel.ctx(), app, false);
}

// On the stage, and so under every window: a click on a window where the key lies stays the window's.
void hide_bar_button(gui::Context& ctx, App& app) {
  const gui::Area over_the_bar = {
      .order = gui::Order::background, .anchor = gui::Anchor::right_bottom, .offset = {-8, -bar_height - 6}};
  const gui::Button look = {
      .font = 13,
      .fill = palette().ink.faded(0.85f),
      .stroke = gui::Stroke{1.2f, palette().accent},
      .min_size = {28, 20},
      .tooltip = tr("ซ่อนแถบด้านล่าง ให้จอเนื้อร้องกว้างขึ้น (กดปุ่ม \"แสดงแถบด้านล่าง\" ที่ขอบล่างเพื่อเอากลับมา)"),
      .small = true,
  };
  gui::area(ctx, "hide-bar-key", over_the_bar, [&](gui::Ui& ui) {
    if (gui::button(ui, icon::arrow_down, look).clicked()) set_bar_hidden(ctx, app, true);
  });
}

}  // namespace

float window_room_bottom(const gui::Context& ctx, const App& app) {
  return ctx.screen().bottom() - (app.settings.ui.hide_bar ? hidden_height : bar_height) - air;
}

void bar_panel(gui::Ui& root, App& app) {
  const gui::Rect whole = root.max_rect();
  const float height = app.settings.ui.hide_bar ? hidden_height : bar_height;
  gui::Rect room = whole.with_bottom(window_room_bottom(root.ctx(), app));
  // Show mode's banner lies over the top of the screen, above every window: the floating mixer, whose first
  // place is at the top, opens below it, and its title row stays in sight.
  if (const std::optional<float> banner = perform_banner_bottom(root.ctx(), app))
    room = room.with_top(std::max(room.top(), *banner + air));
  root.ctx().set_window_room(room);
  if (app.settings.ui.hide_bar) {
    root.bottom_panel(height, [&](gui::Ui& panel) { show_bar_tab(panel, app); });
    return;
  }
  root.bottom_panel(height, [&](gui::Ui& panel) {
    paint_bar_bg(panel.painter(), panel.max_rect());
    bottom_bar(panel, app);
  });
  // The docked mixer stands where the key would be.
  if (mixer::mixer_place(app) != mixer::MixerPlace::docked) hide_bar_button(root.ctx(), app);
}

}  // namespace zov::player::ui
