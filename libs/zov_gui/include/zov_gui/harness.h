// Runs any UI without a window, for tests: it injects the clock, keys, text and pointer, and reads the
// screen.
#pragma once

#include "zov_gui/texture.h"
#include "zov_gui/ui.h"

namespace zov::gui {

// A point, or a text on the screen. A whole text is preferred to one that only contains it, a tooltip's text
// stands for its widget, and the topmost layer is searched first. Custom-painted texts count too.
struct Target {
  Target(Vec2 point) : point(point) {}  // NOLINT
  Target(float x, float y) : point(Vec2{x, y}) {}
  template <std::convertible_to<std::string_view> Text>
  Target(const Text& text, int nth = 0) : text(text), nth(nth) {}  // NOLINT

  std::optional<Vec2> point;
  std::string text;
  int nth = 0;  // among equal matches, in paint order
};

// Every action runs frames until the screen has come to rest. One whose target is not on the screen throws,
// which fails the test with a list of the texts that are.
class Harness {
 public:
  static constexpr double frame_time = 1.0 / 60;

  // Runs no frame yet, so that fonts and style can be set through ctx() first.
  explicit Harness(std::function<void(Ui&)> root, Vec2 size = {1280, 780});
  ~Harness();

  Context& ctx();
  // Whom the actions and questions below are meant for.
  void use_window(OsWindow window);
  // From now on, the system will not open this window beside the main one, for this reason.
  void refuse_window(OsWindow window, std::string reason);
  // What the next frame will be told; for dropped files, a close request, a new size and the like.
  WindowInput& next_input();

  // One frame, `seconds` after the last.
  void step(double seconds = frame_time);
  // Frames until none is asked for at once, but at most half a second of them.
  void settle();
  // Lets time pass in one step, then settles.
  void advance(double seconds);

  // A target that is scrolled out of view is scrolled to first.
  void hover(const Target& target);
  void click(const Target& target, Modifiers modifiers = {});
  void double_click(const Target& target);
  void right_click(const Target& target);
  void drag(const Target& from, const Target& to);
  void pointer_down(const Target& target, PointerButton button = PointerButton::primary);
  void pointer_up(PointerButton button = PointerButton::primary);
  // Positive notches scroll towards the top.
  void wheel(const Target& target, float notches);
  void press(Key key, Modifiers modifiers = {});
  void type(std::string_view text);

  // Whether a visible text contains this one.
  bool shows(std::string_view text);
  // And is not cut short with an ellipsis.
  bool shows_whole(std::string_view text);
  std::optional<Rect> find(const Target& target);
  Rect rect_of(const Target& target);
  // Where the last frame marked places of this name (`Ui::mark`), in paint order.
  std::vector<Rect> marked(std::string_view name);
  // The visible texts, in paint order.
  std::vector<std::string> texts();
  // Those of them that the edge of what holds them cuts across at the left or the right, with no ellipsis.
  std::vector<std::string> cut_texts();
  // Those of them that wrap inside a word, for want of room for the word on a row.
  std::vector<std::string> split_texts();

  const FrameOutput& output();
  // All that were sent to the window since the last call.
  std::vector<WindowCommand> take_commands();
  Image render();
  void save_png(const std::string& path);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zov::gui
