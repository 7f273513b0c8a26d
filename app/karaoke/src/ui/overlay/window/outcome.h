// What the overlay does after a row is picked or a button pressed.
#pragma once

#include <cstdint>

namespace zov::player::ui {

enum class CommandOutcome : std::uint8_t { stay, close, search_page, queue_page, about_page };

}  // namespace zov::player::ui
