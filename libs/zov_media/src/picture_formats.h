// The decoder of each picture format, each over its own library but for BMP. Each is handed a picture
// whose header was read and whose size is within the bound, and decodes straight into the picture's pixels.
#pragma once

#include "picture_header.h"
#include "zov_media/picture.h"

namespace zov::media {

// A picture of that size, every pixel clear; an error where the memory cannot be had.
Result<Picture> blank_picture(std::uint64_t width, std::uint64_t height);

Result<Picture> decode_png(ByteSpan bytes);
Result<Picture> decode_gif(ByteSpan bytes);
Result<Picture> decode_bmp(ByteSpan bytes);
// These two decode at the smallest size they can give that is not under `longest_side` (0: the full size).
Result<Picture> decode_jpeg(ByteSpan bytes, const PictureHeader& header, int longest_side);
Result<Picture> decode_webp(ByteSpan bytes, const PictureHeader& header, int longest_side);

}  // namespace zov::media
