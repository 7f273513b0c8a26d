/*
 * Draws the rows, notes a click, and writes to `device` only after the loop, so every row is
 * compared with the same old choice.
 */
#include "ui/widgets/device_list.h"

#include "ui/kit.h"

namespace zov::player::ui {

bool input_device_list(gui::Ui& list, std::span<const std::string> names, std::optional<std::string>& device,
                       float width) {
  list.set_min_width(width);
  // The outer optional says whether a row was clicked; an empty inner one means the system
  // default.
  std::optional<std::optional<std::string>> picked;
  if (gui::selectable(list, tr("ค่าเริ่มต้นของระบบ"), !device).clicked()) picked = std::optional<std::string>{};
  for (const std::string& name : names) {
    list.scope(name, [&](gui::Ui& row) {
      if (gui::selectable(row, name, device == name).clicked()) picked = name;
    });
  }
  if (!picked || *picked == device) return false;
  device = std::move(*picked);
  return true;
}

}  // namespace zov::player::ui
