/*
 * Encodes RGBA pictures in memory, to PNG with their alpha or to JPEG without it.
 */
#include <turbojpeg.h>

#include <memory>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "zov_media/picture.h"

namespace zov::media {

Result<Bytes> encode_png(const Picture& picture) {
  // The library takes a plain function pointer, so the lambda captures nothing and gets its
  // destination through `out`. It adds to what is there, as the data may come in pieces.
  const auto append = [](void* out, void* data, int size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    auto& bytes = *static_cast<Bytes*>(out);
    bytes.insert(bytes.end(), first, first + size);
  };
  Bytes png;
  if (picture.rgba.empty() || !stbi_write_png_to_func(append, &png, picture.width, picture.height,
                                                      Picture::bytes_per_pixel, picture.rgba.data(), 0)) {
    return fail("the picture could not be encoded");
  }
  return png;
}

Result<Bytes> encode_jpeg(const Picture& picture, int quality) {
  const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
  unsigned char* data = nullptr;
  unsigned long size = 0;
  // RGBX skips the fourth byte, so a clear pixel is written with whatever colour it holds. With
  // `data` null the library allocates the output.
  const int status = tjCompress2(encoder.get(), picture.rgba.data(), picture.width, 0, picture.height,
                                 TJPF_RGBX, &data, &size, TJSAMP_420, quality, 0);
  // Taken over before the status is tested, so that the buffer is also freed on failure.
  const std::unique_ptr<unsigned char, decltype(&tjFree)> jpeg(data, tjFree);
  if (status != 0) return fail(tjGetErrorStr2(encoder.get()));
  return Bytes(data, data + size);
}

}  // namespace zov::media
