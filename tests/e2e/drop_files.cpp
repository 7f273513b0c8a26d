// Drops files onto a window as a file manager does, over the X drag-and-drop protocol: it offers them as a
// text/uri-list at a point of the window, hands the list over when the window asks for it, and waits for the
// window to say that it is done.
//   drop_files WINDOW X Y FILE...
// WINDOW is the window's id, X and Y a point on the screen inside it. Each wait is limited, and a failure
// says what it waited for.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr long protocol_version = 5;
constexpr auto patience = std::chrono::seconds(20);

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "drop_files: %s\n", what.c_str());
  std::exit(1);
}

// "file://" and the absolute path, with every byte outside the unreserved characters and "/" escaped.
std::string file_uri(const std::string& path) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const unsigned char c : std::filesystem::absolute(path).string()) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri;
}

class Drop {
 public:
  Drop(Window target, std::string uris) : target_(target), uris_(std::move(uris)) {
    display_ = XOpenDisplay(nullptr);
    if (!display_) fail("no X display");
    source_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    for (auto& [name, atom] : atoms_) atom = XInternAtom(display_, name, False);
  }
  ~Drop() { XCloseDisplay(display_); }
  Drop(const Drop&) = delete;
  Drop& operator=(const Drop&) = delete;

  void run(int x, int y) {
    const long version = std::min(protocol_version, aware_version());
    XSetSelectionOwner(display_, atom("XdndSelection"), source_, CurrentTime);
    if (XGetSelectionOwner(display_, atom("XdndSelection")) != source_)
      fail("could not own the drop's selection");
    send("XdndEnter",
         {static_cast<long>(source_), version << 24, static_cast<long>(atom("text/uri-list")), 0, 0});
    send("XdndPosition", {static_cast<long>(source_), 0, (static_cast<long>(x) << 16) | y, CurrentTime,
                          static_cast<long>(atom("XdndActionCopy"))});
    const XEvent status = wait_for("XdndStatus", "the window's answer to the offer");
    if ((status.xclient.data.l[1] & 1) == 0) fail("the window refused the files");
    send("XdndDrop", {static_cast<long>(source_), 0, CurrentTime, 0, 0});
    const XEvent finished = wait_for("XdndFinished", "the window to take the files");
    if (version >= 5 && (finished.xclient.data.l[1] & 1) == 0)
      fail("the window took the drop but not the files");
  }

 private:
  Atom atom(const char* name) const {
    for (const auto& [known, value] : atoms_) {
      if (std::string(known) == name) return value;
    }
    return XInternAtom(display_, name, False);
  }

  // The protocol version that the window speaks: it says so on itself.
  long aware_version() {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, target_, atom("XdndAware"), 0, 1, False, XA_ATOM, &type, &format, &count,
                           &left, &data) != Success ||
        !data || count == 0) {
      fail("the window does not take drops");
    }
    const long version = static_cast<long>(*reinterpret_cast<Atom*>(data));
    XFree(data);
    return version;
  }

  void send(const char* message, std::vector<long> values) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display_;
    event.xclient.window = target_;
    event.xclient.message_type = atom(message);
    event.xclient.format = 32;
    for (std::size_t i = 0; i < values.size() && i < 5; ++i) event.xclient.data.l[i] = values[i];
    XSendEvent(display_, target_, False, NoEventMask, &event);
    XFlush(display_);
  }

  // Answers the window's requests for the list on the way.
  XEvent wait_for(const char* message, const std::string& what) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == SelectionRequest) hand_over(event.xselectionrequest);
        if (event.type == ClientMessage && event.xclient.message_type == atom(message)) return event;
      }
      pollfd watch{.fd = ConnectionNumber(display_), .events = POLLIN, .revents = 0};
      poll(&watch, 1, 100);
    }
    fail("waited " + std::to_string(patience.count()) + " s in vain for " + what);
  }

  void hand_over(const XSelectionRequestEvent& request) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = request.display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    if (request.target == atom("text/uri-list")) {
      XChangeProperty(display_, request.requestor, request.property, request.target, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(uris_.data()), static_cast<int>(uris_.size()));
      reply.xselection.property = request.property;
    }
    XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
    XFlush(display_);
  }

  Display* display_ = nullptr;
  Window source_ = None;
  Window target_;
  std::string uris_;
  std::pair<const char*, Atom> atoms_[6] = {{"XdndAware", None},     {"XdndSelection", None},
                                            {"XdndEnter", None},     {"XdndPosition", None},
                                            {"text/uri-list", None}, {"XdndActionCopy", None}};
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) fail("usage: drop_files WINDOW X Y FILE...");
  std::string uris;
  for (int i = 4; i < argc; ++i) uris += file_uri(argv[i]) + "\r\n";
  Drop drop(static_cast<Window>(std::strtoul(argv[1], nullptr, 0)), uris);
  drop.run(std::atoi(argv[2]), std::atoi(argv[3]));
  return 0;
}
