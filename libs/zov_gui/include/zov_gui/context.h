// All that lasts from frame to frame. Input goes in, layers of drawing come out. For the UI thread only.
#pragma once

#include <vector>

#include "zov_base/function_ref.h"
#include "zov_gui/input.h"
#include "zov_gui/layer.h"
#include "zov_gui/memory.h"
#include "zov_gui/output.h"
#include "zov_gui/painter.h"
#include "zov_gui/repainter.h"

namespace zov::gui {

class Ui;
struct Core;
struct Style;

struct Clipboard {
  std::function<std::string()> read;
  std::function<void(std::string_view)> write;
};

// Input, layers, menus, focus and the cursor are those of the OS window being drawn.
class Context {
 public:
  Context();
  ~Context();

  // A frame is these three calls; the program's logic goes between the first two.
  void begin_frame(FrameInput input);
  void draw(FunctionRef<void(Ui&)> root);
  FrameOutput end_frame();

  // The OS window being drawn; windows beside the main one are opened by `os_window` (os_window.h).
  OsWindow current_window() const;
  void send(WindowCommand command) { send(current_window(), std::move(command)); }
  void send(OsWindow window, WindowCommand command);

  double time() const;  // seconds; 0 in the first frame
  float dt() const;     // since the frame before
  std::uint64_t frame_number() const;
  void request_repaint(double delay = 0);
  // For other threads.
  const Repainter& repainter() const;

  Input& input();
  Memory& memory();
  Fonts& fonts();
  const Style& style() const;
  void set_style(const Style& style);
  Rect screen() const;
  // Where floating windows open in this frame, such as the screen above a bar of controls that they must
  // leave free: a window still at its first place is moved in, and kept no larger than this, as far as
  // needed. The whole screen unless set; set it in every frame, before the windows.
  void set_window_room(Rect room);
  // This frame's room for windows, within the screen.
  Rect window_room() const;
  float pixels_per_point() const;
  float zoom() const;
  void set_zoom(float zoom);  // from the next frame on

  // Each starts at its first target, and asks for frames while it moves.
  float animate(Id id, float target, float seconds);
  // From 0 (off) to 1 (on).
  float animate_bool(Id id, bool on, float seconds = 0.12f) { return animate(id, on ? 1 : 0, seconds); }

  // Paints over the whole screen on any layer, also after its window has ended. Paint alone takes no input.
  Painter painter(Layer layer);
  // Windows and areas shown so far in this frame, back to front.
  std::vector<VisibleLayer> visible_layers(Order order) const;
  // Where a window or an area was last shown.
  std::optional<Rect> area_rect(Id id) const;
  void raise(Layer layer);
  // The layer that takes the pointer: the root's unless something floats there.
  Layer layer_under_pointer() const;

  // Menus, combo box lists and other popups.
  bool is_menu_open() const;
  // Where the open ones stand, as far as they have been shown.
  std::vector<Rect> open_menu_rects() const;
  void close_menus();

  Id focused() const;
  // A text field has the keyboard, so plain keys are not shortcuts.
  bool is_typing() const;
  // A fader, knob or slider that was pressed has the keyboard: its arrow, Page and Enter keys are its own.
  bool is_adjusting() const;
  void request_focus(Id id);
  void clear_focus();
  bool is_dragging() const;

  Cursor cursor() const;
  void set_cursor(Cursor cursor);
  // Tells an input method where the text is typed.
  void set_text_caret(Rect caret);

  // Until the runner hands in the system's, the clipboard is a private one.
  void set_clipboard(Clipboard clipboard);
  void copy_text(std::string_view text);
  std::string paste_text();

  // Where the user left the floating windows, as text for the runner's store.
  std::string window_places() const;
  void restore_window_places(std::string_view text);

  // For this library's own containers.
  Core& core() { return *core_; }

 private:
  std::unique_ptr<Core> core_;
};

}  // namespace zov::gui
