// The About page's part of updating: the version line with its switches and menu, and the card that shows
// the last check, the notes of what was found, and the buttons to fetch, install and check.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// In a row of the page's header.
void version_line(gui::Ui& row, App& app);
void version_line_menu_content(gui::Ui& menu, App& app);
void about_update_section(gui::Ui& ui, App& app);

}  // namespace zov::player::ui
