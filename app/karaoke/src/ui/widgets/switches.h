// The on and off switch.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player::ui {

gui::Response toggle_switch(gui::Ui& ui, bool& on);
// A click on the label flips it too.
gui::Response labelled_switch(gui::Ui& ui, std::string_view label, bool& on);

}  // namespace zov::player::ui
