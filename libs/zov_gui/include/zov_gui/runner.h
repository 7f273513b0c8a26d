// Opens a program's window and runs its frames. Between frames that nobody asked for, the process sleeps.
#pragma once

#include <memory>
#include <optional>

#include "zov_base/bytes.h"
#include "zov_gui/context.h"
#include "zov_gui/store.h"

namespace zov::gui {

class Program {
 public:
  virtual ~Program() = default;

  // Both are called in every frame, also while the window is minimised.
  virtual void logic(Context&) {}
  virtual void ui(Ui& root) = 0;
  // Every 30 seconds, and once more when the window has closed.
  virtual void save(Store&) {}
};

enum class Backend {
  automatic,  // the first of the others that works
  direct3d12,
  vulkan,
  opengl,
};

// A picture that cannot be decoded gives no icon.
command::Icon icon_from_png(ByteSpan png);

struct RunOptions {
  std::string title;
  Vec2 size = {1280, 780};  // until the user has left the window at another
  Vec2 min_size = {};
  command::Icon icon = {};
  Backend backend = Backend::automatic;
  std::string store_path = {};  // of the Store's file; its folder is made when needed
  // What every window shows where a frame draws nothing; the style's panel fill when not given. The windows
  // are opaque: its red, green and blue are drawn as they are, and its opacity changes nothing.
  std::optional<Color> clear_color = {};
  // When given, each frame writes there what the main window shows, for the program's checks to read:
  // `screen_list` in `harness/screen_texts.h` tells how.
  std::string screen_list = {};
};

// The context and the store outlive the program.
struct Startup {
  Context& ctx;
  Store& store;
  std::string adapter_name;
  std::uintptr_t native_window;  // the system's handle, to be the owner of dialogs
};

// Returns when the window has closed. Fails when no window or no renderer can be had.
Result<> run(const RunOptions& options, FunctionRef<std::unique_ptr<Program>(const Startup&)> create);

// SDL's text of an error, fit to be told: the failing call and what the system said of it. A compiler that
// does not know `__FUNCTION__` leaves that word in the text, and a system that has no words for the error
// leaves nothing after the call's name.
std::string sdl_error_text(std::string_view error);

}  // namespace zov::gui
