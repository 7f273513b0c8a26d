// What the runner, or a test, tells the core before a frame. Positions are points from the window's corner.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "zov_gui/geometry.h"
#include "zov_gui/keys.h"
#include "zov_gui/output.h"

namespace zov::gui {

enum class PointerButton : std::uint8_t { primary, secondary, middle };

struct PointerMoved {
  Vec2 pos;
};

struct PointerButtonEvent {
  Vec2 pos;
  PointerButton button = PointerButton::primary;
  bool pressed = true;
  Modifiers modifiers = {};  // held when it came
};

struct PointerLeft {};

// In notches. Positive y is the wheel turned away from the user; positive x shows what lies to the left.
struct WheelEvent {
  Vec2 notches;
  Modifiers modifiers = {};  // held when it came
};

struct KeyEvent {
  Key key = Key::escape;
  bool pressed = true;
  bool repeat = false;
  Modifiers modifiers = {};
};

struct TextEvent {
  std::string text;
};

// What an input method is composing; empty when it has finished. The result arrives as a TextEvent.
struct CompositionEvent {
  std::string text;
};

using Event = std::variant<PointerMoved, PointerButtonEvent, PointerLeft, WheelEvent, KeyEvent, TextEvent,
                           CompositionEvent>;

// A window's picture in physical pixels, four bytes each: red, green, blue, alpha.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// The state of an OS window.
struct WindowInfo {
  Vec2 size = {800, 600};             // of the inside, in points
  float pixels_per_point = 1;         // the display's scale times the zoom
  std::optional<Vec2> position = {};  // of the outer corner on the desktop
  std::optional<Vec2> monitor_size = {};
  bool focused = true;
  bool minimized = false;
  bool maximized = false;
  bool fullscreen = false;
  bool close_requested = false;      // in this frame; the window closes unless CancelClose is sent
  std::uintptr_t native_handle = 0;  // the system's: a window's HWND, or an X window; 0 where it has none
};

struct WindowInput {
  WindowInfo window = {};
  Modifiers modifiers = {};        // held now, which the events may have seen otherwise
  std::vector<Event> events = {};  // since the last frame, oldest first
  std::vector<std::string> dropped_files = {};
  std::shared_ptr<const Screenshot> screenshot = {};  // the answer to an earlier TakeScreenshot
};

struct FrameInput {
  double time = 0;  // seconds since the first frame
  WindowInput main = {};
  std::map<OsWindow, WindowInput> windows = {};  // those beside the main one that are open
  // Those that the system would not open since the frame before, with its reason.
  std::map<OsWindow, std::string> failed_windows = {};
};

}  // namespace zov::gui
