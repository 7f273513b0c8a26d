// Commands from the main window's keys and menus, which open windows that an edition may lack.
#pragma once

#include <optional>

#include "app/edition.h"
#include "command/command.h"

namespace zov::gui {
class Context;
}

namespace zov::player {

// The window that the command opens or closes; none for one that opens no window of its own.
std::optional<EditionWindow> window_of(Command command);

// As `run_command`, where the edition has the command's window. Where it lacks it, the settings and the sound
// window open the edition's own page in their place, past the same lock, and any other does nothing.
void run_in_edition(App& app, gui::Context& ctx, Command command);

// Whether the main window shows a control of this window.
bool shows(const App& app, EditionWindow window);

}  // namespace zov::player
