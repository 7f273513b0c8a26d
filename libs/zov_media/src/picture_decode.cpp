#define SDL_MAIN_HANDLED
#include <SDL_image.h>

#include <algorithm>
#include <mutex>

#include "picture_header.h"
#include "zov_base/file.h"
#include "zov_media/picture.h"

namespace zov::media {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Picture copy_pixels(const SDL_Surface& surface) {
  const std::size_t row_size = std::size_t(surface.w) * Picture::bytes_per_pixel;
  Picture picture{surface.w, surface.h, Bytes(row_size * surface.h)};
  for (std::size_t y = 0; y < std::size_t(surface.h); ++y) {
    std::copy_n(static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch, row_size,
                &picture.rgba[y * row_size]);
  }
  return picture;
}

using Loader = SDL_Surface* (*)(SDL_RWops*);

Loader loader_of(std::string_view format) {
  if (format == "PNG") return IMG_LoadPNG_RW;
  if (format == "JPG") return IMG_LoadJPG_RW;
  if (format == "GIF") return IMG_LoadGIF_RW;
  if (format == "BMP") return IMG_LoadBMP_RW;
  return IMG_LoadWEBP_RW;
}

}  // namespace

Result<Picture> decode_picture(ByteSpan bytes) {
  const auto [format, width, height, first_frame_end] = ZOV_TRY(read_picture_header(bytes));
  if (width == 0 || height == 0) return fail("the picture is empty");
  if (width * height > max_picture_pixels || bytes.size() > SDL_MAX_SINT32) {
    return fail("the picture is too big ({} x {})", width, height);
  }

  // SDL_image loads its codecs on first use, which two workers must not do at once.
  static std::once_flag loaded;
  std::call_once(loaded, IMG_Init, IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);

  Bytes first_frame;
  if (first_frame_end > 0) {
    first_frame.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(first_frame_end));
    first_frame.push_back(';');  // the end of a GIF
    bytes = first_frame;
  }
  // The loader of the format that the header named, and no other: asked to guess, SDL_image would also read
  // a file that claims to be a JPEG as whatever else its bytes look like, SVG included.
  auto* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface decoded(loader_of(format)(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  // A damaged GIF can give a frame other than the one that its header led to, of any size.
  if (decoded && std::uint64_t(decoded->w) * std::uint64_t(decoded->h) > max_picture_pixels) {
    return fail("the picture is too big ({} x {})", decoded->w, decoded->h);
  }
  if (!decoded) return fail(IMG_GetError());
  // A PNG with an alpha channel comes out in our order already: one copy fewer of every pixel.
  if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) return copy_pixels(*decoded);
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return fail(IMG_GetError());
  return copy_pixels(*rgba);
}

Result<Picture> read_picture(std::string_view path) {
  const auto bytes = ZOV_TRY(read_file(path));
  return decode_picture(bytes);
}

}  // namespace zov::media
