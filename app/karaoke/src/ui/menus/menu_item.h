// The entries of every menu. Labels are given in Thai: an entry translates its own, and finds its help by it.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player::ui {

struct MenuItem {
  std::string_view shortcut = {};
  bool enabled = true;
  bool checked = false;    // shows a tick in place of the icon
  bool keep_open = false;  // otherwise a click closes the menu
};

// True when it was clicked.
bool menu_item(gui::Ui& menu, std::string_view icon, std::string_view label, const MenuItem& item = {});
// Ticked while `on`. A click flips that and leaves the menu open.
bool menu_toggle(gui::Ui& menu, std::string_view icon, std::string_view label, bool& on);
gui::Response menu_submenu(gui::Ui& menu, std::string_view icon, std::string_view label, gui::Body entries);
void menu_heading(gui::Ui& menu, std::string_view text);

}  // namespace zov::player::ui
