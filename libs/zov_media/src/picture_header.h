// A picture's format and size, read from its first bytes without decoding it.
#pragma once

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::media {

struct PictureHeader {
  const char* format;  // as SDL_image names it
  std::uint64_t width;
  std::uint64_t height;
  // Of a GIF, the length of the bytes up to the end of its first frame: all that its decoder is given, so
  // that it cannot go on to a later frame of any other size.
  std::size_t first_frame_end = 0;
};

Result<PictureHeader> read_picture_header(ByteSpan bytes);

}  // namespace zov::media
