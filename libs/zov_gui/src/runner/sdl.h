// SDL, with owners for its objects.
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <memory>

namespace zov::gui {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
  void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using Sdl = std::unique_ptr<T, SdlDeleter>;

// A view of pixels with straight alpha. SDL only reads them.
inline Sdl<SDL_Surface> surface_of(int width, int height, const std::uint8_t* rgba) {
  return Sdl<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace zov::gui
