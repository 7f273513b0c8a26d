// Pictures made for the tests: damaged ones, and small files of pictures far larger than the file.
#pragma once

#include "zov_base/bytes.h"

namespace zov::media::test {

// A 20 x 10 GIF of 16 colours whose frame says that its codes start at 6 bits: a crash in a decoder that
// trusts the code size over the colours.
Bytes gif_with_wide_codes();
// A PNG of 4 x 4 with a chromaticity chunk before its pixels.
Bytes png_with_chromaticity();
// The signature and header of a PNG of RGBA pixels of 16 or 8 bits a sample, and nothing after them.
Bytes png_header(std::uint32_t width, std::uint32_t height, std::uint8_t bits = 16);

// Files of a few dozen bytes (the JPEG's tables, a few hundred), each of a picture of the size given, every
// pixel alike or left out.
Bytes tiny_png(int width, int height);  // a few hundred bytes for each million pixels
Bytes tiny_gif(int width, int height);
Bytes tiny_jpeg(int width, int height);
// A progressive JPEG of colours not subsampled, whose decoder keeps 6 bytes a pixel for the whole picture.
Bytes tiny_progressive_jpeg(int width, int height);
Bytes tiny_bmp(int width, int height);
Bytes tiny_webp(int width, int height);

}  // namespace zov::media::test
