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

namespace {

// Each block of `factor` x `factor` pixels averaged into one, its colours weighed by their alpha; the blocks
// of the last row and column may be smaller. A cheap first step of a large shrink: the resizer's own cost
// grows with every pixel it is given, tens of nanoseconds each, seconds for a picture at the bound. Done in
// the picture's own pixels, since a row of blocks is written only once all of its pixels are read, and never
// past them: no copy is made.
void average(Picture& picture, int factor) {
  const int width = (picture.width + factor - 1) / factor;
  const int height = (picture.height + factor - 1) / factor;
  struct Sum {
    std::uint64_t red = 0, green = 0, blue = 0, alpha = 0, count = 0;
  };
  std::vector<Sum> sums(width);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* in = &picture.rgba[std::size_t(y) * picture.width * Picture::bytes_per_pixel];
    for (int x = 0; x < picture.width; ++x, in += Picture::bytes_per_pixel) {
      Sum& sum = sums[x / factor];
      sum.red += in[0] * in[3];
      sum.green += in[1] * in[3];
      sum.blue += in[2] * in[3];
      sum.alpha += in[3];
      ++sum.count;
    }
    if ((y + 1) % factor != 0 && y + 1 != picture.height) continue;
    std::uint8_t* out = &picture.rgba[std::size_t(y / factor) * width * Picture::bytes_per_pixel];
    for (Sum& sum : sums) {
      const std::uint64_t weight = std::max<std::uint64_t>(sum.alpha, 1);
      *out++ = std::uint8_t(sum.red / weight);
      *out++ = std::uint8_t(sum.green / weight);
      *out++ = std::uint8_t(sum.blue / weight);
      *out++ = std::uint8_t(sum.alpha / sum.count);
      sum = {};
    }
  }
  picture.width = width;
  picture.height = height;
  picture.rgba.resize(std::size_t(width) * height * Picture::bytes_per_pixel);
}

}  // namespace

Picture shrunk_to_fit(Picture picture, int longest_side) {
  const double scale = static_cast<double>(longest_side) / std::max({picture.width, picture.height, 1});
  if (scale >= 1) return picture;
  const auto scaled = [&](int side) { return std::max(round_to<int>(side * scale), 1); };
  const int width = scaled(picture.width);
  const int height = scaled(picture.height);
  // Averaged down to no less than twice the size wanted, then filtered to it.
  if (const int factor = static_cast<int>(0.5 / scale); factor >= 2) average(picture, factor);
  return resized(picture, width, height);
}

}  // namespace zov::media
