// A picture's format and size, read from its first bytes without decoding it.
#pragma once

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::media {

struct PictureHeader {
  const char* format;  // as SDL_image names it
  std::uint64_t width;
  std::uint64_t height;
};

Result<PictureHeader> read_picture_header(ByteSpan bytes);

}  // namespace zov::media
