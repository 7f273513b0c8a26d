/*
 * Draws the desktop side of the phone remote: a switch that starts and stops the server, the
 * address with its QR code, and a small badge while a phone is connected. The drawing functions
 * share the app's RemoteServer and read its state afresh on each pass, so the switch comes first
 * and the rest of the window follows what it did. The address text is shown as a row and also
 * encoded into the QR code, so the two always agree.
 */
#include "full/remote/remote_window.h"

#include <qrcodegen/qrcodegen.hpp>

#include <string>

#include "app/app.h"
#include "config/settings.h"
#include "remote/remote_server.h"
#include "ui/kit.h"
#include "ui/widgets/lent_rows.h"
#include "zov_platform/system_info.h"

namespace zov::player::ui {
namespace {

constexpr float content_width = 380;
constexpr float qr_side = 220;
// The blank margin on each side of the code, counted in modules. The QR standard asks for four,
// and scanners rely on it to find the code's edges.
constexpr int quiet_modules = 4;

// Gives the untranslated text; the caller passes it through tr.
std::string_view firewall_hint() {
  if (platform::this_system() == platform::System::windows) {
    return "ถ้าไม่ขึ้น: ตอน Windows ถามเรื่องไฟร์วอลล์ให้กด \"อนุญาต\" (เครือข่ายส่วนตัว)";
  }
  return "ถ้าไม่ขึ้น: ให้ไฟร์วอลล์ของเครื่องนี้ยอมให้มือถือเข้าพอร์ตในที่อยู่ข้างบน (เครือข่ายส่วนตัว)";
}

void server_switch(gui::Ui& ui, App& app) {
  RemoteServer& server = app.remote;
  // Taken before the click is handled, so one click either stops or starts the server, never both.
  const bool on = server.running;
  const Palette& colors = palette();
  const gui::Button look{
      .color = on ? (colors.light ? gui::Color::hex(0x056b2f) : gui::Color::hex(0xd2ffe4)) : colors.text,
      .fill = on ? on_tint : colors.raised,
      .stroke = gui::Stroke{1.5f, on ? on_green : colors.line},
      .min_size = {220, 30},
  };
  if (!gui::button(ui, tr(on ? "ควบคุมผ่านมือถือ: เปิด" : "ควบคุมผ่านมือถือ: ปิด"), look).clicked()) return;
  if (on) {
    stop_remote(server);
    app.settings.network.remote_on = false;
  } else {
    start_remote(server);
    // Starting can fail, so the setting takes the server's actual state and not the wish. A failed
    // start is thus not stored as on.
    app.settings.network.remote_on = server.running;
  }
}

void qr_code(gui::Ui& ui, const std::string& url) {
  const auto modules = qr_modules(url);
  // Checked before any room is allocated, so an address that can't be encoded leaves no empty
  // white square.
  if (!modules) return;
  const gui::Response square = ui.allocate({qr_side, qr_side}, gui::Sense::hover);
  const gui::Painter& painter = ui.painter();
  painter.fill(square.rect, gui::Color::gray(255));
  // The margin is part of the fixed square, so a longer address gives smaller modules and not a
  // larger picture. A code of 25 modules a side gets 220 / (25 + 8), about 6.67 units each.
  const float m = qr_side / static_cast<float>(modules->size + 2 * quiet_modules);
  // A little larger than a module, so that neighbours leave no seams.
  const float drawn = m + 0.5f;
  // Only the dark modules are painted, over the white square. The index y * size + x must match
  // the order in which qr_modules fills the list.
  for (int y = 0; y < modules->size; ++y) {
    for (int x = 0; x < modules->size; ++x) {
      if (!modules->dark[static_cast<std::size_t>(y * modules->size + x)]) continue;
      const gui::Vec2 at = square.rect.min + gui::Vec2{(x + quiet_modules) * m, (y + quiet_modules) * m};
      painter.fill({at, at + gui::Vec2{drawn, drawn}}, gui::Color::gray(0));
    }
  }
}

}  // namespace

// Encodes the text at error correction level M, in the smallest of versions 1 to 40 that holds it.
// The -1 lets the library choose the mask, and the final false turns off the raising of the level.
std::optional<QrModules> qr_modules(std::string_view text) {
  try {
    // The level stays M: the library would raise it whenever the text leaves room.
    const std::string whole(text);
    // The library takes a null-terminated string, which a string_view doesn't promise, hence the
    // copy. A zero byte inside the text would end it there.
    const auto code = qrcodegen::QrCode::encodeSegments(qrcodegen::QrSegment::makeSegments(whole.c_str()),
                                                        qrcodegen::QrCode::Ecc::MEDIUM, 1, 40, -1, false);
    QrModules modules{.size = code.getSize()};
    modules.dark.reserve(static_cast<std::size_t>(modules.size * modules.size));
    for (int y = 0; y < modules.size; ++y) {
      for (int x = 0; x < modules.size; ++x) modules.dark.push_back(code.getModule(x, y));
    }
    // Text too long for version 40 makes the library throw, and the handler below turns that into
    // an empty result.
    return modules;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void remote_window_contents(gui::Ui& ui, App& app) {
  RemoteServer& server = app.remote;
  const Palette& colors = palette();
  ui.set_min_width(content_width);
  server_switch(ui, app);
  ui.space(8);
  // Shown before the running check, so a start that failed still explains itself while the server
  // is off.
  if (server.error) gui::label(ui, remote_error_text(server), {.color = colors.danger});
  if (!server.running) return;
  gui::label(ui, tr("เปิดเบราว์เซอร์บนมือถือหรือแท็บเล็ต (ต่อ Wi-Fi เดียวกับเครื่องนี้) แล้วพิมพ์ที่อยู่นี้:"),
             {.color = colors.dim});
  ui.space(4);
  const std::string url = remote_url(server);
  remote_address_row(ui, url);
  ui.space(8);
  qr_code(ui, url);
  gui::label(ui, tr("หรือเอากล้องมือถือสแกน QR นี้"), {.color = colors.dim});
  ui.space(6);
  gui::label(
      ui,
      tr(phone_connected(server) ? "ตอนนี้มีอุปกรณ์เชื่อมต่ออยู่ — หน้าจอเครื่องนี้โชว์เฉพาะเนื้อเพลง" : "ยังไม่มีอุปกรณ์เชื่อมต่อ"),
      {.color = colors.dim});
  ui.space(4);
  gui::label(ui, tr(firewall_hint()), {.color = colors.dim});
}

void remote_window(gui::Context& ctx, App& app) {
  RemoteServer& server = app.remote;
  if (!server.window_open) return;
  // No taller than the room above the bar, which stays in reach: on a low screen the content scrolls under
  // the title.
  const float tallest = ctx.window_room().height();
  // The window gets a pointer to the flag tested above, so closing it by its own controls and
  // closing it elsewhere work on the same state.
  const gui::Window window{.title = tr("ควบคุมผ่านมือถือ / แท็บเล็ต"),
                           .open = &server.window_open,
                           .default_size = {content_width + 32, tallest},
                           .max_size = {gui::infinity, tallest},
                           .resizable = false,
                           .scroll = true};
  gui::window(ctx, "remote-window", window, [&](gui::Ui& ui) { remote_window_contents(ui, app); });
}

void remote_badge(gui::Context& ctx, App& app) {
  if (!phone_connected(app.remote)) return;
  const Palette& colors = palette();
  const gui::Color ink = colors.ink;
  // Scales the premultiplied colour channels together with the alpha, which keeps the hue and
  // lowers the opacity: 255 becomes 140.
  const auto faded = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 0.55f); };
  // Lies in the foreground at the top right corner but lets clicks through, so it never blocks
  // what is beneath it.
  const gui::Area area{
      .order = gui::Order::foreground,
      .anchor = gui::Anchor::right_top,
      .offset = {-12, 10},
      .frame = {.padding = {8, 3},
                .fill = gui::Color::premultiplied(faded(ink.r), faded(ink.g), faded(ink.b), faded(ink.a)),
                .stroke = {1, colors.line}},
      .click_through = true,
  };
  gui::area(ctx, "remote-badge", area, [&](gui::Ui& ui) { remote_badge_hover(ui); });
}

}  // namespace zov::player::ui
