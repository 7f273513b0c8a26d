// The right-click menus, each a body for `Response::context_menu`.
#pragma once

#include <array>
#include <string_view>

namespace zov::gui {
class Ui;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Of the stage, the bar and the key and volume box, in the main window.
void main_menu(gui::Ui& menu, App& app);

// An entry of a menu as it is shown: its icon and its label, in Thai.
struct EntryLook {
  std::string_view icon;
  std::string_view label;
};
// What the tour's picture of the main menu shows a newcomer: seven of its entries, in the menu's order.
std::array<EntryLook, 7> tour_menu_entries();
// Of the stage in the second window.
void second_screen_menu(gui::Ui& menu, App& app);
// Of the bar's buttons.
void recording_menu(gui::Ui& menu, App& app);
void auto_level_menu(gui::Ui& menu, App& app);

// The song's title, and play, stop, restart and next.
void menu_transport(gui::Ui& menu, App& app);
// A row of three flags. In a menu, a choice closes it.
void language_picker(gui::Ui& ui, App& app);

}  // namespace zov::player::ui
