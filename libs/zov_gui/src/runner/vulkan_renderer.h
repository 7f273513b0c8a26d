// Draws a window's triangles through Vulkan.
#pragma once

#include "runner/renderer.h"

namespace zov::gui {

// The window must have been made for Vulkan. Fails with a plain text where no device can draw into it.
Result<std::unique_ptr<Renderer>> make_vulkan_renderer(SDL_Window* window, bool vsync);

}  // namespace zov::gui
