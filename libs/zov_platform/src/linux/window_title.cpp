#include "zov_platform/window_title.h"

#include <dlfcn.h>

namespace zov::platform {
namespace {

using Atom = unsigned long;  // the X protocol's, as Xlib declares it

constexpr Atom wm_name = 39;  // predefined by the protocol
constexpr Atom wm_icon_name = 37;
constexpr int replace = 0;
constexpr int bytes = 8;  // bits of each element

}  // namespace

// The old WM_NAME is text of the locale, which in the C locale garbles every letter past Latin-1; so it too
// is given as UTF-8, which the lists that read it understand.
void show_title(void* x_display, std::uintptr_t window, std::string_view title) {
  if (!x_display || !window) return;
  // The window system's library is loaded by whoever opened the display; it is not ours to load.
  void* const x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  auto* const intern = reinterpret_cast<Atom (*)(void*, const char*, int)>(dlsym(x11, "XInternAtom"));
  auto* const change =
      reinterpret_cast<int (*)(void*, unsigned long, Atom, Atom, int, int, const unsigned char*, int)>(
          dlsym(x11, "XChangeProperty"));
  auto* const flush = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XFlush"));
  dlclose(x11);
  if (!intern || !change || !flush) return;

  const Atom utf8 = intern(x_display, "UTF8_STRING", 0);
  const Atom names[] = {wm_name, wm_icon_name, intern(x_display, "_NET_WM_NAME", 0),
                        intern(x_display, "_NET_WM_ICON_NAME", 0)};
  const auto* const text = reinterpret_cast<const unsigned char*>(title.data());
  for (const Atom name : names)
    change(x_display, window, name, utf8, bytes, replace, text, static_cast<int>(title.size()));
  flush(x_display);
}

}  // namespace zov::platform
