// A picture's format and size, read from its first bytes without decoding it.
#pragma once

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::media {

enum class PictureFormat { png, jpeg, gif, bmp, webp };

struct PictureHeader {
  PictureFormat format;
  std::uint64_t width;  // of a GIF, its first frame's
  std::uint64_t height;
};

Result<PictureHeader> read_picture_header(ByteSpan bytes);

}  // namespace zov::media
