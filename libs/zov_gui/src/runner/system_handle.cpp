// A file of its own, because SDL's header for this brings in the window system's, macros and all.
#include "runner/native_window.h"

#include <SDL_syswm.h>

namespace zov::gui {

std::uintptr_t NativeWindow::system_handle() const {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window_.get(), &system)) return 0;
  // Dialogs stay in front of it, and window lists read its title. The union has only the members of the
  // systems that SDL was built for.
  return [&](const auto& handles) -> std::uintptr_t {
    if constexpr (requires { handles.win.window; })
      return reinterpret_cast<std::uintptr_t>(handles.win.window);
    if constexpr (requires { handles.x11.window; }) {
      if (system.subsystem == SDL_SYSWM_X11) return static_cast<std::uintptr_t>(handles.x11.window);
    }
    return 0;
  }(system.info);
}

void* NativeWindow::x_display() const {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window_.get(), &system)) return nullptr;
  return [&](const auto& handles) -> void* {
    if constexpr (requires { handles.x11.display; }) {
      if (system.subsystem == SDL_SYSWM_X11) return handles.x11.display;
    }
    return nullptr;
  }(system.info);
}

}  // namespace zov::gui
