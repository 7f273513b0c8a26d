// The desktop side of the phone remote: the window with its switch, address and QR code, and the badge
// that tells the room a phone is driving the show.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "zov_gui/context.h"
#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// The dark modules of a QR code, row by row; none when the text does not fit one.
struct QrModules {
  int size = 0;  // modules per side
  std::vector<bool> dark;
};
std::optional<QrModules> qr_modules(std::string_view text);

void remote_window(gui::Context& ctx, App& app);
void remote_window_contents(gui::Ui& ui, App& app);
// Shown only while a phone counts as connected.
void remote_badge(gui::Context& ctx, App& app);

}  // namespace zov::player::ui
