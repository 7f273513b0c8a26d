// What the core hands back after a frame: the drawing, and what it asks of the OS windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "zov_gui/geometry.h"
#include "zov_gui/id.h"

namespace zov::gui {

class DrawList;

enum class Cursor : std::uint8_t {
  arrow,
  hidden,
  pointing_hand,
  open_hand,
  grabbing_hand,
  text,
  crosshair,
  move,
  not_allowed,
  resize_horizontal,
  resize_vertical,
  resize_falling,  // top left to bottom right
  resize_rising,   // bottom left to top right
};

namespace command {

struct Title {
  std::string text;
};
struct Icon {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // straight alpha
};
struct MinSize {
  Vec2 size;
};
struct Size {
  Vec2 size;
};
struct Position {
  Vec2 corner;
};
struct Fullscreen {
  bool on = true;
  std::optional<int> monitor = {};  // counted from 0; none is the monitor the window is on
};
struct Maximize {
  bool on = true;
};
struct AlwaysOnTop {
  bool on = true;
};
struct Decorations {
  bool on = true;
};
struct TakeScreenshot {};
struct Close {};
struct CancelClose {};

}  // namespace command

using WindowCommand =
    std::variant<command::Title, command::Icon, command::MinSize, command::Size, command::Position,
                 command::Fullscreen, command::Maximize, command::AlwaysOnTop, command::Decorations,
                 command::TakeScreenshot, command::Close, command::CancelClose>;

// Names an OS window: the main one, or one that `os_window` opened under an id.
class OsWindow {
 public:
  static const OsWindow main;

  constexpr OsWindow() = default;  // the main window
  constexpr explicit OsWindow(Id id) : id_(id) {}

  constexpr Id id() const { return id_; }
  constexpr bool is_main() const { return !id_; }
  constexpr auto operator<=>(const OsWindow&) const = default;

 private:
  Id id_;
};
inline constexpr OsWindow OsWindow::main{};

// How a window beside the main one is first opened. Later changes are sent as commands.
struct OsWindowOptions {
  std::string kind;  // what it is for, in words for a report of why it did not open
  std::string title;
  Vec2 size = {1280, 720};  // inner, in points
  Vec2 min_size = {};
  std::optional<Vec2> position = {};  // outer corner; the system places it unless given
  std::optional<int> fullscreen_monitor = {};
};

struct WindowOutput {
  std::vector<const DrawList*> layers;  // back to front; good until the next frame begins
  Cursor cursor = Cursor::arrow;
  std::optional<Rect> text_caret;  // where an input method should show its list
  std::vector<WindowCommand> commands;
};

struct ExtraWindow {
  OsWindow window;
  OsWindowOptions options;
  WindowOutput output;
};

struct FrameOutput {
  WindowOutput main;
  // Each window beside the main one exists for as long as every frame describes it.
  std::vector<ExtraWindow> windows;
  std::optional<double> repaint_after;  // seconds; none means sleep until something happens

  const ExtraWindow* window(OsWindow window) const;
};

}  // namespace zov::gui
