#include "command/edition_commands.h"

#include "app/app.h"
#include "command/show_pass.h"

namespace zov::player {

std::optional<EditionWindow> window_of(Command command) {
  switch (command) {
    case Command::setlist: return EditionWindow::setlist;
    // The master effects live in the mixer, so both need the same window.
    case Command::mixer:
    case Command::master_effects: return EditionWindow::mixer;
    case Command::sound_panel: return EditionWindow::sound;
    case Command::rhythm_window: return EditionWindow::rhythm;
    case Command::drum_pads: return EditionWindow::drum_pads;
    case Command::second_screen: return EditionWindow::second_screen;
    case Command::list_commands:
    case Command::show_settings:
    case Command::show_about: return EditionWindow::settings;
    default: return std::nullopt;
  }
}

bool shows(const App& app, EditionWindow window) {
  return app.edition.has(window);
}

void run_in_edition(App& app, gui::Context& ctx, Command command) {
  const auto window = window_of(command);
  if (!window || shows(app, *window)) {
    run_command(app, command);
    return;
  }
  // The stand-in opens as the window would have: the sound window not in show mode.
  if ((command == Command::show_settings || command == Command::sound_panel) && show_pass(app, command))
    app.edition.open_stand_in(app, ctx);
}

}  // namespace zov::player
