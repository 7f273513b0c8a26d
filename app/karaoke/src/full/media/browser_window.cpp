// The mini browser's window: four pills and a closing one, and the page area that the page covers.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "full/bar/bar_widgets.h"
#include "full/media/media_windows.h"
#include "full/media/player_parts.h"
#include "media/media.h"
#include "ui/kit.h"
#include "ui/skin/palette.h"

namespace zov::player::ui {
namespace {

struct Action {
  std::string_view caption;
  std::string_view hover;
};
// The position in this table is the number written to `browser.action`, so whatever carries the
// actions out depends on this order.
constexpr std::array<Action, 4> actions{{
    {"ย้อนกลับ", "กลับหน้าก่อน"},
    {"ไปหน้า", "ไปหน้าถัดไป"},
    {"รีโหลด", "โหลดหน้านี้ใหม่"},
    {"หน้าแรก", "กลับหน้าแรกของ YouTube"},
}};

void toolbar(gui::Ui& ui, MiniBrowser& browser, bool& open) {
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    gui::label(row, "YouTube", gui::Font(14), media::colour::gold);
    row.space(8);
    for (std::uint8_t i = 0; i < actions.size(); ++i) {
      // The caption is translated here, whereas the hover text is handed over raw.
      if (pill_button(row, tr(actions[i].caption), actions[i].hover).clicked()) browser.action = i;
    }
    row.row_from_right([&](gui::Ui& right) {
      if (pill_button(right, "✕", "ปิด (หยุดเสียงด้วย)").clicked()) open = false;
    });
  });
}

}  // namespace

void browser_window(gui::Context& ctx, App& app) {
  MiniBrowser& browser = app.media.browser;
  // The area is dropped while the window is closed, so no rectangle from an earlier frame stays
  // behind for the page.
  if (!browser.open) {
    browser.area.reset();
    return;
  }
  const gui::Rect screen = ctx.screen();
  // On a 1600 by 900 screen the width is 992; the height would be 710 but is held to 0.62 of the
  // width, about 615.
  const float width = std::clamp(0.62f * screen.width(), 560.0f, 1100.0f);
  const float height = std::min(std::clamp(screen.height() - 190, 300.0f, 720.0f), 0.62f * width);
  bool open = true;
  gui::Rect page;
  gui::window(ctx, "ytv-window",
              {.frame = media::player_frame(media::colour::video_window),
               .default_pos = gui::Vec2{screen.left() + 70, screen.top() + 50},
               .resizable = false},
              [&](gui::Ui& ui) {
                ui.set_width(width);
                toolbar(ui, browser, open);
                ui.space(4);
                page = ui.take({width, height});
                // Seen only until the page covers this area.
                ui.painter().fill(page, 2, gui::black);
                ui.painter().text(page.center(), gui::Anchor::center, tr("กำลังเปิด YouTube…"), gui::Font(15),
                                  palette().dim);
              });
  browser.open = open;
  // Drops the area in the closing frame itself, before a new one could be set below.
  if (!open) return browser.area.reset();
  // The layout is in points and the page's bounds are in pixels: at a zoom of 1.5, a left edge of
  // 81 gives 121.5, which rounds to 122.
  const float zoom = ctx.zoom();
  browser.area = platform::ViewBounds{.x = static_cast<std::int32_t>(std::lround(page.left() * zoom)),
                                      .y = static_cast<std::int32_t>(std::lround(page.top() * zoom)),
                                      .width = static_cast<std::int32_t>(std::lround(page.width() * zoom)),
                                      .height = static_cast<std::int32_t>(std::lround(page.height() * zoom))};
}

}  // namespace zov::player::ui
