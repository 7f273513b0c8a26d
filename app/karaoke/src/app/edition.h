// What sets the full and the lite player apart. The shared code knows them only through this interface.
#pragma once

#include <string>
#include <string_view>

namespace zov::gui {
class Context;
class Painter;
struct Rect;
class Ui;
}  // namespace zov::gui

namespace zov::player {

class App;

struct WindowSize {
  float width = 0;  // points
  float height = 0;
};

struct EditionInfo {
  std::string_view label;  // empty for the full player
  WindowSize window;
  WindowSize smallest_window;
};

enum class Renderer { direct3d12, vulkan, opengl };

class Edition {
 public:
  virtual ~Edition() = default;

  virtual EditionInfo info() const = 0;

  // Once, before the window opens.
  virtual Renderer choose_renderer() { return Renderer::opengl; }
  // True when a new process should try another renderer.
  virtual bool retry_after_window_failure(std::string_view /*error*/) { return false; }

  // The edition's own step of each frame's logic.
  virtual void logic(App&) {}
  // What becomes of a sound file that the user has picked.
  virtual void use_sound_file(App& app, const std::string& path) = 0;

  // Comes before the karaoke screen's keys; true keeps this frame's keys from it.
  virtual bool take_keys(App&, gui::Context&) { return false; }
  // The keys of the edition's own windows, in advanced mode, after the drum machine's and before the search
  // box's; true keeps this frame's keys from those after.
  virtual bool window_keys(App&, gui::Context&) { return false; }
  // Over a backdrop that a screen has just painted, under all else.
  virtual void decorate_backdrop(App&, gui::Context&, const gui::Painter&, const gui::Rect&) {}
  // Draws the main window.
  virtual void layout(App& app, gui::Ui& root) = 0;
};

}  // namespace zov::player
