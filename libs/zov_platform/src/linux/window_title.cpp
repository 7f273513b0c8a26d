#include "zov_platform/window_title.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zov::platform {

// The old WM_NAME is text of the locale, which in the C locale garbles every letter past Latin-1; so it too
// is given as UTF-8, which the lists that read it understand.
void show_title(void* x_display, std::uintptr_t window, std::string_view title) {
  if (!x_display || !window) return;
  auto* const display = static_cast<Display*>(x_display);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom names[] = {XA_WM_NAME, XA_WM_ICON_NAME, XInternAtom(display, "_NET_WM_NAME", False),
                        XInternAtom(display, "_NET_WM_ICON_NAME", False)};
  const auto* const text = reinterpret_cast<const unsigned char*>(title.data());
  for (const Atom name : names)
    XChangeProperty(display, static_cast<Window>(window), name, utf8, 8, PropModeReplace, text,
                    static_cast<int>(title.size()));
  XFlush(display);
}

}  // namespace zov::platform
