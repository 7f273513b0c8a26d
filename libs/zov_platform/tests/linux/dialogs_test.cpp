// A file dialog in front of the window that asks for it. Needs a screen and zenity, as scripts/headless has.
#include "zov_platform/dialogs.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "zov_platform/folders.h"

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zov::platform {
namespace {

// The shown window of that title and its owner, if it has one.
struct Shown {
  Window window = 0;
  Window owner = 0;
};

Shown find_shown(Display* display, Window parent, const std::string& title, int depth) {
  Window root = 0, above = 0, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, parent, &root, &above, &children, &count);
  Shown found;
  for (unsigned i = 0; i < count && !found.window; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes{};
    if (XFetchName(display, children[i], &name) && title == name &&
        XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
      found.window = children[i];
      XGetTransientForHint(display, children[i], &found.owner);
    } else if (depth > 1) {
      found = find_shown(display, children[i], title, depth - 1);
    }
    XFree(name);
  }
  XFree(children);
  return found;
}

void close_window(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// Windows of other programs come and go while the test walks the tree; Xlib's own handler would end the test.
int ignore_gone_windows(Display*, XErrorEvent*) {
  return 0;
}

TEST(FileDialog, StandsInFrontOfItsOwnerAndAClosedOneAnswersNothing) {
  if (!std::getenv("DISPLAY") || !find_on_path("zenity")) GTEST_SKIP() << "needs a screen and zenity";
  XSetErrorHandler(ignore_gone_windows);
  Display* const display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 300, 200, 0, 0, 0);
  XMapWindow(display, owner);
  XFlush(display);

  const std::string title = fmt::format("folder for {}", getpid());
  std::vector<std::string> answer = {"untouched"};
  std::jthread asking([&] {
    answer = native_dialog(
        {.pick = DialogRequest::Pick::folder, .title = title, .parent = static_cast<std::uintptr_t>(owner)});
  });
  Shown dialog;
  // A dialog takes a while to start on a busy machine; its owner is given just after it is shown.
  for (int look = 0; look < 1500 && dialog.owner != owner; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    dialog = find_shown(display, DefaultRootWindow(display), title, 2);
  }
  EXPECT_EQ(dialog.owner, owner) << (dialog.window ? "the dialog has another owner, or none"
                                                   : "no dialog was shown");
  if (dialog.window) close_window(display, dialog.window);
  asking.join();
  EXPECT_TRUE(answer.empty());
  XDestroyWindow(display, owner);
  XCloseDisplay(display);
}

}  // namespace
}  // namespace zov::platform
