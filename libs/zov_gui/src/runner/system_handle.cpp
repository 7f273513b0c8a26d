// A file of its own, because SDL's header for this brings in the window system's, macros and all.
#include "runner/native_window.h"

#include <SDL_syswm.h>

namespace zov::gui {

void* NativeWindow::system_handle() const {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window_.get(), &system)) return nullptr;
  // Only Windows' dialogs take an owner, and only there does the union have this member.
  return [](const auto& handles) -> void* {
    if constexpr (requires { handles.win.window; }) return handles.win.window;
    return nullptr;
  }(system.info);
}

}  // namespace zov::gui
