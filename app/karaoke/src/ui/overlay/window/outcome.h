// What the overlay does after a row is picked or a button pressed.
#pragma once

#include <cstdint>

namespace zov::player::ui {

// `add_folder` opens the settings on the library and asks for a folder there.
enum class CommandOutcome : std::uint8_t {
  stay,
  close,
  search_page,
  queue_page,
  about_page,
  settings_page,
  add_folder
};

}  // namespace zov::player::ui
