/*
 * Turns a file's bytes into a picture in steps: the header is read and its size checked before the
 * format's decoder runs, and the result is then shrunk if a longest side was asked for.
 */
#include <new>

#include "picture_formats.h"
#include "zov_base/file.h"
#include "zov_media/picture.h"

namespace zov::media {

Result<Picture> blank_picture(std::uint64_t width, std::uint64_t height) {
  try {
    // The casts and the product rely on the caller having held the size to `max_picture_pixels`.
    return Picture{static_cast<int>(width), static_cast<int>(height),
                   Bytes(width * height * Picture::bytes_per_pixel)};
  } catch (const std::bad_alloc&) {
    return fail("there is not enough memory for a picture of {} x {}", width, height);
  }
}

Result<Picture> decode_picture(ByteSpan bytes, int longest_side) {
  const PictureHeader header = ZOV_TRY(read_picture_header(bytes));
  if (header.width == 0 || header.height == 0) return fail("the picture is empty");
  // Each side read from a header fits in 32 bits, so the product fits in 64.
  if (header.width * header.height > max_picture_pixels) {
    return fail("the picture is too big ({} x {})", header.width, header.height);
  }
  // A negative side counts as 0, the full size.
  longest_side = std::max(longest_side, 0);
  Picture picture;
  switch (header.format) {
    case PictureFormat::png: picture = ZOV_TRY(decode_png(bytes)); break;
    case PictureFormat::jpeg: picture = ZOV_TRY(decode_jpeg(bytes, header, longest_side)); break;
    case PictureFormat::gif: picture = ZOV_TRY(decode_gif(bytes)); break;
    case PictureFormat::bmp: picture = ZOV_TRY(decode_bmp(bytes)); break;
    case PictureFormat::webp: picture = ZOV_TRY(decode_webp(bytes, header, longest_side)); break;
  }
  // Needed for JPEG and WebP too, whose decoders may stop at a size above the one asked for.
  if (longest_side > 0) return shrunk_to_fit(std::move(picture), longest_side);
  return picture;
}

Result<Picture> read_picture(std::string_view path, int longest_side) {
  const auto bytes = ZOV_TRY(read_file(path));
  return decode_picture(bytes, longest_side);
}

}  // namespace zov::media
