// WebP through libwebp, straight into the picture, shrunk while it is decoded where the caller shows less.
#include <webp/decode.h>

#include <algorithm>

#include "picture_formats.h"
#include "zov_base/numeric.h"

namespace zov::media {
namespace {

// Each text ends the sentence that `check` begins: "the WebP cannot be decoded: it is cut short".
const char* reason_of(VP8StatusCode status) {
  switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY: return "there is not enough memory";
    case VP8_STATUS_BITSTREAM_ERROR: return "its data is damaged";
    case VP8_STATUS_UNSUPPORTED_FEATURE: return "it uses what this decoder does not read, such as animation";
    case VP8_STATUS_NOT_ENOUGH_DATA: return "it is cut short";
    default: return "its header is damaged";
  }
}

Result<> check(VP8StatusCode status) {
  if (status != VP8_STATUS_OK) return fail("the WebP cannot be decoded: {}", reason_of(status));
  return {};
}

}  // namespace

// The size comes from the data itself, not from the header passed in. A `longest_side` of 0 or
// less asks for the full size.
Result<Picture> decode_webp(ByteSpan bytes, const PictureHeader&, int longest_side) {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config))
    return fail("the WebP decoder is not the one this program was built with");
  ZOV_TRY(check(WebPGetFeatures(bytes.data(), bytes.size(), &config.input)));
  if (config.input.has_animation) return fail("the WebP cannot be decoded: it is an animation");
  // Widened to 64 bits before they are multiplied, since the product of two ints may not fit in
  // one.
  const std::uint64_t full_width = std::max(config.input.width, 0);
  const std::uint64_t full_height = std::max(config.input.height, 0);
  if (full_width == 0 || full_height == 0) return fail("the picture is empty");
  if (full_width * full_height > max_picture_pixels) {
    return fail("the picture is too big ({} x {})", full_width, full_height);
  }
  // As `shrunk_to_fit` would shrink it, so that it then fits as it is.
  int width = config.input.width;
  int height = config.input.height;
  // 4000 x 3000 for a side of 1000 gives 0.25, so 1000 x 750; a side that rounds to 0 is kept at
  // 1.
  const double scale = longest_side > 0 ? double(longest_side) / std::max(width, height) : 1;
  if (scale < 1) {
    width = std::max(round_to<int>(width * scale), 1);
    height = std::max(round_to<int>(height * scale), 1);
    config.options.use_scaling = 1;
    config.options.scaled_width = width;
    config.options.scaled_height = height;
  }
  Picture picture = ZOV_TRY(blank_picture(width, height));
  config.output.colorspace = MODE_RGBA;
  // The decoder writes straight into the picture's own bytes, so `picture.rgba` must not be
  // resized until `WebPDecode` returns.
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = picture.rgba.data();
  config.output.u.RGBA.stride = width * Picture::bytes_per_pixel;
  config.output.u.RGBA.size = picture.rgba.size();
  const VP8StatusCode status = WebPDecode(bytes.data(), bytes.size(), &config);
  // Frees only what the decoder allocated, never the picture's bytes, and comes before the status
  // is checked so that a failure passes through it too.
  WebPFreeDecBuffer(&config.output);
  ZOV_TRY(check(status));
  return picture;
}

}  // namespace zov::media
