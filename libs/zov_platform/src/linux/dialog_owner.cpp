#include "linux/dialog_owner.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "zov_base/thread.h"

namespace zov::platform {
namespace {

using namespace std::chrono_literals;

struct XConnection {
  explicit XConnection(::Display* open) : x(open) {}
  ~XConnection() {
    if (x) XCloseDisplay(x);
  }
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;
  ::Display* x;
};

// The toolkit's hidden leader window has the class too, so only a shown window counts.
bool is_shown_with_class(::Display* display, Window window, const std::string& wanted) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint)) return false;
  const bool same = hint.res_class && wanted == hint.res_class;
  XFree(hint.res_name);
  XFree(hint.res_class);
  return same;
}

// A window manager puts each shown window inside a frame of its own, so the dialog is a child of the root or
// of one of its children.
Window find_by_class(::Display* display, Window parent, const std::string& wanted, int depth) {
  Window root = 0, above = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &above, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    if (is_shown_with_class(display, children[i], wanted))
      found = children[i];
    else if (depth > 1)
      found = find_by_class(display, children[i], wanted, depth - 1);
  }
  XFree(children);
  return found;
}

// As a pager asks for a window to be brought to the front and given the keyboard.
void activate(::Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;  // from a pager, which the window manager obeys
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
}

void keep_in_front(const std::string& wanted, Window owner, const Receiver<int>& dialog_open) {
  const XConnection display(XOpenDisplay(nullptr));
  if (!display.x) return;
  constexpr auto look_every = 20ms;
  constexpr int longest_look = 30 * 1000 / 20;  // a slow start of the dialog on a busy machine
  for (int look = 0; look < longest_look; ++look) {
    if (const Window dialog = find_by_class(display.x, DefaultRootWindow(display.x), wanted, 2)) {
      XSetTransientForHint(display.x, dialog, owner);
      activate(display.x, dialog);
      XFlush(display.x);
      return;
    }
    if (dialog_open.recv_for(look_every).error() != RecvError::empty) return;
  }
}

}  // namespace

DialogOwner::DialogOwner(std::uintptr_t owner) {
  if (owner == 0 || !std::getenv("DISPLAY")) return;
  static std::atomic<int> dialogs = 0;
  const std::string wanted = fmt::format("ZovDialog{}x{}", ::getpid(), ++dialogs);
  auto [sender, receiver] = make_channel<int>(1);
  auto watch = start_thread("dialog-owner", [wanted, owner, open = std::move(receiver)] {
    keep_in_front(wanted, static_cast<Window>(owner), open);
  });
  if (!watch) return;
  class_argument_ = "--class=" + wanted;
  dialog_open_ = std::move(sender);
  watch_ = std::move(*watch);
}

DialogOwner::~DialogOwner() {
  dialog_open_ = {};
}

}  // namespace zov::platform
