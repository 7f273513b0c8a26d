/*
 * Tells the format by the leading bytes, then walks just far enough into the file to find the
 * size. Testing for those bytes does not consume them, so each format's reader starts at the
 * file's first byte and its skips count from there. Input that ends too soon becomes an error.
 */
#include "picture_header.h"

#include <algorithm>

#include "zov_base/byte_reader.h"

namespace zov::media {
namespace {

Result<PictureHeader> png_header(ByteReader& in) {
  // The signature is 8 bytes; the first chunk's length and name are 4 each.
  ZOV_TRY(in.skip(16));
  const auto width = ZOV_TRY(in.u32_be());
  return PictureHeader{PictureFormat::png, width, ZOV_TRY(in.u32_be())};
}

Result<PictureHeader> jpeg_header(ByteReader& in) {
  ZOV_TRY(in.skip(2));
  while (true) {
    // Of the bytes FF FF C0 the first is passed over, the second introduces the marker and C0 is
    // the marker.
    if (ZOV_TRY(in.u8()) != 0xFF || in.next_is("\xFF")) continue;  // padding between segments
    const auto marker = ZOV_TRY(in.u8());
    // These markers have no length after them, so reading one would lose the place.
    const bool stands_alone = marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD8);
    if (stands_alone) continue;
    const auto length = ZOV_TRY(in.u16_be());
    // C4, C8 and CC lie in the range of the frame markers but do not start a frame.
    const bool starts_frame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (starts_frame) break;
    // The length counts its own two bytes: 16 leaves 14 to skip. One below 2 skips nothing.
    ZOV_TRY(in.skip(std::max(length - 2, 0)));
  }
  // Passes over the sample precision. The height comes before the width.
  ZOV_TRY(in.skip(1));
  const auto height = ZOV_TRY(in.u16_be());
  return PictureHeader{PictureFormat::jpeg, ZOV_TRY(in.u16_be()), height};
}

Result<> skip_gif_extension(ByteReader& in) {
  // After the label come blocks, each led by its size; a size of zero ends them.
  ZOV_TRY(in.skip(1));
  while (const auto size = ZOV_TRY(in.u8())) ZOV_TRY(in.skip(size));
  return {};
}

// The first frame has a size of its own, which need not be the canvas's.
Result<PictureHeader> gif_header(ByteReader& in) {
  ZOV_TRY(in.skip(10));
  const auto flags = ZOV_TRY(in.u8());
  // The low three bits give the palette's size: 0 means 2 colours in 6 bytes, 7 means 256 in 768.
  const std::size_t palette_size = flags & 0x80 ? 3 * (2 << (flags & 7)) : 0;
  ZOV_TRY(in.skip(2 + palette_size));
  // A comma starts an image and an exclamation mark an extension. Other bytes are passed over one
  // by one, until the data runs out with an error if no image comes.
  for (auto block = ZOV_TRY(in.u8()); block != ','; block = ZOV_TRY(in.u8())) {
    if (block == '!') ZOV_TRY(skip_gif_extension(in));
  }
  // The frame's left and top position.
  ZOV_TRY(in.skip(4));
  const auto width = ZOV_TRY(in.u16_le());
  const auto height = ZOV_TRY(in.u16_le());
  const auto frame_flags = ZOV_TRY(in.u8());
  if (frame_flags & 0x80) ZOV_TRY(in.skip(3 * (2 << (frame_flags & 7))));
  // The code size: a pixel has 1 to 8 bits, and its codes start one bit wider, but at 2 even for two colours.
  if (const auto code_size = ZOV_TRY(in.u8()); code_size < 2 || code_size > 8) {
    return fail("the GIF's first frame has a code size of {}, outside 2 to 8", code_size);
  }
  return PictureHeader{PictureFormat::gif, width, height};
}

Result<PictureHeader> bmp_header(ByteReader& in) {
  constexpr std::uint32_t old_header_size = 12;
  ZOV_TRY(in.skip(14));
  const bool old = ZOV_TRY(in.u32_le()) == old_header_size;
  // Held in 64 bits so that `abs` works for the lowest 32-bit value too.
  const std::int64_t width = old ? ZOV_TRY(in.u16_le()) : ZOV_TRY(in.i32_le());
  const std::int64_t height = old ? ZOV_TRY(in.u16_le()) : ZOV_TRY(in.i32_le());  // negative when top-down
  return PictureHeader{PictureFormat::bmp, static_cast<std::uint64_t>(std::abs(width)),
                       static_cast<std::uint64_t>(std::abs(height))};
}

Result<PictureHeader> webp_header(ByteReader& in) {
  constexpr std::uint32_t bits_14 = 0x3FFF;
  constexpr std::uint32_t bits_24 = 0xFFFFFF;
  ZOV_TRY(in.skip(12));
  const auto kind = ZOV_TRY(in.tag());
  if (kind == "VP8X") {
    ZOV_TRY(in.skip(6));
    // The read starts two bytes before the sizes and the shift drops those two. That leaves 48
    // bits, 24 for each side, so the height needs no mask.
    const auto sizes = ZOV_TRY(in.u64_le()) >> 16;
    return PictureHeader{PictureFormat::webp, (sizes & bits_24) + 1, (sizes >> 24) + 1};
  }
  const bool lossless = kind == "VP8L";
  ZOV_TRY(in.skip(lossless ? 5 : 10));
  const auto sizes = ZOV_TRY(in.u32_le());
  // The sizes are stored less one: 99 means 100.
  if (lossless) return PictureHeader{PictureFormat::webp, (sizes & bits_14) + 1, (sizes >> 14 & bits_14) + 1};
  // A lossy size is stored as it is, and the two bits above each 14 are scaling hints, masked off.
  return PictureHeader{PictureFormat::webp, sizes & bits_14, sizes >> 16 & bits_14};
}

}  // namespace

Result<PictureHeader> read_picture_header(ByteSpan bytes) {
  ByteReader in(bytes, "the picture is cut short");
  if (in.next_is("\x89PNG")) return png_header(in);
  if (in.next_is("\xFF\xD8\xFF")) return jpeg_header(in);
  if (in.next_is("GIF8")) return gif_header(in);
  if (in.next_is("BM")) return bmp_header(in);
  // Other kinds of file also start with RIFF, so the name at byte 8 decides. The length is tested
  // first because `substr` throws when it starts past the end.
  if (in.next_is("RIFF") && bytes.size() >= 12 && text_of(bytes).substr(8, 4) == "WEBP")
    return webp_header(in);
  return fail("not a PNG, JPEG, WebP, GIF or BMP picture");
}

}  // namespace zov::media
