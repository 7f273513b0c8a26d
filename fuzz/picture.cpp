// Any bytes give a whole picture or an error, decoded at its own size or, for an input of even length, at
// the size of a small view.
#include "zov_media/picture.h"

#include <algorithm>

#include "zov_base/panic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int view = 256;
  const int longest_side = size % 2 == 0 ? view : 0;
  if (const auto picture = zov::media::decode_picture({data, size}, longest_side)) {
    zov::ensure(picture->rgba.size() == std::size_t{4} * picture->width * picture->height,
                "pixels are missing");
    zov::ensure(longest_side == 0 || std::max(picture->width, picture->height) <= longest_side,
                "the picture is larger than its view");
  }
  return 0;
}
