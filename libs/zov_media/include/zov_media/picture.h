// Pictures: PNG, JPEG, WebP, GIF and BMP in, known by content; PNG and JPEG out; and resizing.
#pragma once

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::media {

struct Picture {
  static constexpr int bytes_per_pixel = 4;

  int width = 0;
  int height = 0;
  Bytes rgba;  // rows from the top, not premultiplied
};

// Room for a 108-megapixel photograph. A larger picture is refused before any of it is decoded.
inline constexpr std::uint64_t max_picture_pixels = 128 << 20;

// Of an animation, the first frame. Each format is read by its own library (BMP by our own reader), within
// the bounds set here: a damaged file gives the decoder's reason. `longest_side` is the most that the caller will show (0 for the
// picture as it is): a larger picture comes out shrunk to it in shape, and a JPEG or WebP is decoded at about
// that size, so that no full-size copy of its pixels is made.
Result<Picture> decode_picture(ByteSpan bytes, int longest_side = 0);
Result<Picture> read_picture(std::string_view path, int longest_side = 0);

// With a triangle filter.
Picture resized(const Picture& picture, int width, int height);
// Keeps the shape, and leaves a picture that already fits as it is.
Picture shrunk_to_fit(Picture picture, int longest_side);

Result<Bytes> encode_png(const Picture& picture);
// Baseline, without the alpha channel; quality is 1 to 100.
Result<Bytes> encode_jpeg(const Picture& picture, int quality);

}  // namespace zov::media
