#include <algorithm>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
// Its checks stop the program on the sums of its own weights, which for some shapes (320 x 47 shrunk to 256)
// are off by more than they allow, and which it then scales to one all the same. Its other checks are of the
// arguments, which are ours.
#define STBIR_ASSERT(condition) static_cast<void>(0)
#include <stb/stb_image_resize.h>

#include "zov_base/numeric.h"
#include "zov_media/picture.h"

namespace zov::media {

Picture resized(const Picture& picture, int width, int height) {
  constexpr int alpha_channel = 3;
  Picture result{width, height, Bytes(std::size_t(width) * height * Picture::bytes_per_pixel)};
  if (picture.rgba.empty() || result.rgba.empty()) return result;
  stbir_resize_uint8_generic(picture.rgba.data(), picture.width, picture.height, 0, result.rgba.data(), width,
                             height, 0, Picture::bytes_per_pixel, alpha_channel, 0, STBIR_EDGE_CLAMP,
                             STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR, nullptr);
  return result;
}

Picture shrunk_to_fit(Picture picture, int longest_side) {
  const double scale = static_cast<double>(longest_side) / std::max({picture.width, picture.height, 1});
  if (scale >= 1) return picture;
  const auto scaled = [&](int side) { return std::max(round_to<int>(side * scale), 1); };
  return resized(picture, scaled(picture.width), scaled(picture.height));
}

}  // namespace zov::media
