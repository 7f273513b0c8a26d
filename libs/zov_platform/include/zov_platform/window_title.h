// A window's title as the system's window list and task bar show it.
#pragma once

#include <cstdint>
#include <string_view>

namespace zov::platform {

// Gives the window of this X display its UTF-8 title under every name that window lists read, whatever the
// program's locale. Elsewhere the window system takes the title as it is set, and this does nothing.
void show_title(void* x_display, std::uintptr_t window, std::string_view title);

}  // namespace zov::platform
