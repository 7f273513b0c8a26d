// Any bytes give a whole picture or an error.
#include "zov_media/picture.h"

#include "zov_base/panic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto picture = zov::media::decode_picture({data, size})) {
    zov::ensure(picture->rgba.size() == std::size_t{4} * picture->width * picture->height,
                "pixels are missing");
  }
  return 0;
}
