// What draws one OS window's triangles.
#pragma once

#include "runner/sdl.h"
#include "zov_gui/draw_list.h"
#include "zov_gui/events.h"
#include "zov_gui/runner.h"

namespace zov::gui {

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual std::string adapter_name() const = 0;
  virtual void draw(const DrawData& frame, Color background) = 0;
  // Between `draw` and `present`.
  virtual Screenshot read_pixels() = 0;
  virtual void present() = 0;
  // After the graphics device was reset: all textures must be uploaded again.
  virtual void forget_textures() = 0;
  // A failure once it can draw no more, after which the window must close.
  virtual Result<> state() const { return {}; }
};

Result<std::unique_ptr<Renderer>> make_renderer(SDL_Window* window, Backend backend, bool vsync);

}  // namespace zov::gui
