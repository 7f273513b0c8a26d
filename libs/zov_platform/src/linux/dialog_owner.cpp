#include "linux/dialog_owner.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "zov_base/thread.h"

namespace zov::platform {
namespace {

using namespace std::chrono_literals;

// Windows that come and go while the tree is walked answer with an error, which XCB hands back as a value:
// Xlib would instead end the whole program through its global error handler.
struct XConnection {
  XConnection() : x(xcb_connect(nullptr, nullptr)) {}
  ~XConnection() { xcb_disconnect(x); }
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;
  bool ok() const { return xcb_connection_has_error(x) == 0; }
  xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root; }
  xcb_connection_t* x;
};

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* reply) {
  return {reply, &std::free};
}

xcb_atom_t atom(const XConnection& display, std::string_view name) {
  const auto reply = own(xcb_intern_atom_reply(
      display.x, xcb_intern_atom(display.x, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// WM_CLASS is the instance name and then the class, each ending in a zero byte.
bool has_class(const XConnection& display, xcb_window_t window, std::string_view wanted) {
  const auto reply = own(xcb_get_property_reply(
      display.x, xcb_get_property(display.x, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
      nullptr));
  if (!reply || reply->format != 8) return false;
  const std::string_view value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
  const std::size_t end_of_instance = value.find('\0');
  if (end_of_instance == std::string_view::npos) return false;
  const std::string_view rest = value.substr(end_of_instance + 1);
  return rest.substr(0, rest.find('\0')) == wanted;
}

// The toolkit's hidden leader window has the class too, so only a shown window counts.
bool is_shown_with_class(const XConnection& display, xcb_window_t window, std::string_view wanted) {
  const auto attributes =
      own(xcb_get_window_attributes_reply(display.x, xcb_get_window_attributes(display.x, window), nullptr));
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && has_class(display, window, wanted);
}

// A window manager puts each shown window inside a frame of its own, so the dialog is a child of the root or
// of one of its children.
xcb_window_t find_by_class(const XConnection& display, xcb_window_t parent, std::string_view wanted,
                           int depth) {
  const auto tree = own(xcb_query_tree_reply(display.x, xcb_query_tree(display.x, parent), nullptr));
  if (!tree) return XCB_WINDOW_NONE;
  const std::span children(xcb_query_tree_children(tree.get()),
                           static_cast<std::size_t>(xcb_query_tree_children_length(tree.get())));
  for (const xcb_window_t child : children) {
    if (is_shown_with_class(display, child, wanted)) return child;
    if (depth > 1)
      if (const xcb_window_t found = find_by_class(display, child, wanted, depth - 1)) return found;
  }
  return XCB_WINDOW_NONE;
}

void make_dialog_of(const XConnection& display, xcb_window_t dialog, xcb_window_t owner) {
  xcb_change_property(display.x, XCB_PROP_MODE_REPLACE, dialog, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                      32, 1, &owner);
}

// As a pager asks for a window to be brought to the front and given the keyboard.
void activate(const XConnection& display, xcb_window_t window) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.window = window;
  event.type = atom(display, "_NET_ACTIVE_WINDOW");
  event.format = 32;
  event.data.data32[0] = 2;  // from a pager, which the window manager obeys
  event.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(display.x, 0, display.root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
}

void keep_in_front(const std::string& wanted, xcb_window_t owner, const Receiver<int>& dialog_open) {
  const XConnection display;
  if (!display.ok()) return;
  constexpr auto look_every = 20ms;
  constexpr int longest_look = 30 * 1000 / 20;  // a slow start of the dialog on a busy machine
  for (int look = 0; look < longest_look; ++look) {
    if (const xcb_window_t dialog = find_by_class(display, display.root(), wanted, 2)) {
      make_dialog_of(display, dialog, owner);
      activate(display, dialog);
      xcb_flush(display.x);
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
    keep_in_front(wanted, static_cast<xcb_window_t>(owner), open);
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
