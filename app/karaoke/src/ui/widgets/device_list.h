// The rows of a drop-down that picks a capture device: the system's default first, then every device listed.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "zov_gui/ui.h"

namespace zov::player::ui {

// Inside the drop-down's list. True when another device was picked than `device` held.
bool input_device_list(gui::Ui& list, std::span<const std::string> names, std::optional<std::string>& device,
                       float width);

}  // namespace zov::player::ui
