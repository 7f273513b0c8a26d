// The pieces that the tools' pages are made of.
#pragma once

#include "zov_gui/gui.h"
#include "zov_gui/icons.h"
#include "zov_toolshell/style.h"

namespace zov::toolshell {

// A button's caption behind its icon.
std::string with_icon(std::string_view icon, std::string_view caption);

// Small and grey, for explanations.
gui::Response muted_label(gui::Ui& ui, std::string_view text);

// A titled box as wide as the page.
void card(gui::Ui& ui, std::string_view title, gui::Body body);
// A sunken box inside a card.
void well(gui::Ui& ui, gui::Body body);

struct Switch {
  std::string_view label;
  bool& on;
  std::string_view tooltip;
};
void toggle_switch(gui::Ui& row, const Switch& option);
// Side by side, on as many lines as they need.
void switch_row(gui::Ui& ui, std::initializer_list<Switch> options);

}  // namespace zov::toolshell
