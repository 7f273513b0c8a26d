// BMP, read here: its headers, of OS/2 and of every Windows version, palettes of 1, 4 and 8 bits, 16, 24 and
// 32 bits with or without masks, and run-length coding of 4 and 8 bits, straight into the picture. A pixel
// that a run-length file leaves out stays clear, as a browser shows it.
#include <algorithm>
#include <array>
#include <bit>

#include "picture_formats.h"
#include "zov_base/byte_reader.h"

namespace zov::media {
namespace {

// These are the numbers the file itself stores, so they cannot be renumbered.
enum Compression : std::uint32_t { plain = 0, rle8 = 1, rle4 = 2, masks = 3, masks_with_alpha = 6 };

constexpr std::uint32_t os2_header_size = 12;
constexpr std::uint32_t info_header_size = 40;

// What the headers say, in one form for every header version. Width and height are magnitudes,
// with the direction kept in `top_down`. The palette is empty above 8 bits. `pixels_at` counts
// from the file's start and is not checked until `decode_bmp`.
struct Layout {
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  bool top_down = false;
  int bits = 0;
  std::uint32_t compression = plain;
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
  std::vector<std::array<std::uint8_t, 4>> palette;
  std::uint32_t pixels_at = 0;
};

using Colour = std::array<std::uint8_t, 4>;

// A mask's bits of a pixel, scaled to 0 to 255.
std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask) {
  // A zero mask has no lowest set bit: the shift would be 32, which is undefined for a 32-bit
  // value.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int width = std::min(std::popcount(mask >> shift), 8);
  // Of a field wider than 8 bits only the top 8 are kept: one of 10 bits is shifted right by 2
  // more. Narrower fields are stretched: with mask 0x03E0, pixel 0x0200 gives 16 of 31, and 16 *
  // 255 / 31 is 131.
  const std::uint32_t value = (pixel & mask) >> shift >> (std::popcount(mask >> shift) - width);
  const std::uint32_t top = (1u << width) - 1;
  return static_cast<std::uint8_t>(value * 255 / top);
}

constexpr const char* cut_short = "the BMP cannot be decoded: it is cut short";

// Reads the fields in file order, so each skip must match the width of what it passes over. A read
// past the end returns the `cut_short` error.
Result<Layout> read_layout(ByteSpan bytes) {
  constexpr std::size_t header_start = 14;
  ByteReader in(bytes, cut_short);
  Layout layout;
  // The signature, the file's size and the reserved fields come before the offset of the pixels.
  ZOV_TRY(in.skip(10));
  layout.pixels_at = ZOV_TRY(in.u32_le());
  const std::uint32_t header_size = ZOV_TRY(in.u32_le());
  std::int64_t height = 0;
  std::uint32_t colours_used = 0;
  if (header_size == os2_header_size) {
    layout.width = ZOV_TRY(in.u16_le());
    height = ZOV_TRY(in.u16_le());
    ZOV_TRY(in.skip(2));
    layout.bits = ZOV_TRY(in.u16_le());
  } else if (header_size >= info_header_size) {
    // Widened to 64 bits before `abs`, since the magnitude of the lowest 32-bit number does not
    // fit in 32.
    layout.width = static_cast<std::uint64_t>(std::abs(std::int64_t{ZOV_TRY(in.i32_le())}));
    height = ZOV_TRY(in.i32_le());
    ZOV_TRY(in.skip(2));
    layout.bits = ZOV_TRY(in.u16_le());
    layout.compression = ZOV_TRY(in.u32_le());
    // Passes over the size of the pixel data and the two resolutions.
    ZOV_TRY(in.skip(12));
    colours_used = ZOV_TRY(in.u32_le());
    ZOV_TRY(in.skip(4));
    const bool masked = layout.compression == masks || layout.compression == masks_with_alpha;
    // The masks follow a version 1 header, and are inside a later one.
    if (masked || header_size > info_header_size) {
      // A 40-byte header is followed by three masks, or four with alpha coding. A longer one holds
      // three, and a fourth for alpha from 56 bytes on. A mask not read stays zero.
      const int count = header_size > info_header_size ? (header_size >= 56 ? 4 : 3)
                                                       : (layout.compression == masks_with_alpha ? 4 : 3);
      for (int i = 0; i < count; ++i) layout.masks[i] = ZOV_TRY(in.u32_le());
    }
    // Mask fields of a later header count only when the coding says that masks are used.
    if (!masked) layout.masks = {};
  } else {
    return fail("the BMP cannot be decoded: its header of {} bytes is of no known kind", header_size);
  }
  layout.top_down = height < 0;
  layout.height = static_cast<std::uint64_t>(std::abs(height));

  // Past this check `bits` is one of six known values, which the shifts, the palette's size and
  // both pixel readers rely on.
  const bool fits =
      (layout.compression == plain && (layout.bits == 1 || layout.bits == 4 || layout.bits == 8 ||
                                       layout.bits == 16 || layout.bits == 24 || layout.bits == 32)) ||
      (layout.compression == rle8 && layout.bits == 8) || (layout.compression == rle4 && layout.bits == 4) ||
      ((layout.compression == masks || layout.compression == masks_with_alpha) &&
       (layout.bits == 16 || layout.bits == 32));
  if (!fits) {
    return fail("the BMP cannot be decoded: {} bits a pixel with coding {} is of no known kind", layout.bits,
                layout.compression);
  }
  // Without masks, 16 bits hold five for each colour and the top bit is unused. The zero alpha
  // mask makes the pixels opaque.
  if (layout.compression == plain && layout.bits == 16) layout.masks = {0x7C00, 0x03E0, 0x001F, 0};
  if (layout.compression == plain && layout.bits == 32) layout.masks = {0xFF0000, 0xFF00, 0xFF, 0};

  if (layout.bits <= 8) {
    const std::uint32_t most = 1u << layout.bits;
    // Zero means a full palette, and a count above what the bits can index is cut down: at 4 bits,
    // 0 and 20 both read 16 entries, while 5 reads 5.
    const std::uint32_t count = colours_used == 0 ? most : std::min(colours_used, most);
    const int entry_size = header_size == os2_header_size ? 3 : 4;
    // The palette follows the header. One shorter than its pixels' indices leaves those pixels black.
    ByteReader entries(bytes.subspan(std::min<std::size_t>(header_start + header_size, bytes.size())),
                       cut_short);
    // The table has an entry for every index the bits can express, so the pixel readers need no
    // range check.
    layout.palette.assign(most, Colour{0, 0, 0, 255});
    for (std::uint32_t i = 0; i < count; ++i) {
      const ByteSpan entry = ZOV_TRY(entries.bytes(entry_size));
      // The file stores blue, green, red; a fourth byte, where there is one, is not used as alpha.
      layout.palette[i] = {entry[2], entry[1], entry[0], 255};
    }
  }
  return layout;
}

// Puts pixels given in file order at their place in the picture. It only refers to the picture,
// which must outlive it.
class Canvas {
 public:
  Canvas(Picture& picture, bool top_down) : picture_(picture), top_down_(top_down) {}

  // Rows count from the file's first, which is the bottom one unless the file is top-down.
  void set(std::uint64_t x, std::uint64_t row, const Colour& colour) {
    // Besides guarding the buffer, this keeps the subtraction below from wrapping around.
    if (x >= std::uint64_t(picture_.width) || row >= std::uint64_t(picture_.height)) return;
    // In a bottom-up picture of height 10, row 0 of the file lands on y 9.
    const std::uint64_t y = top_down_ ? row : picture_.height - 1 - row;
    std::copy(colour.begin(), colour.end(),
              &picture_.rgba[(y * picture_.width + x) * Picture::bytes_per_pixel]);
  }

 private:
  Picture& picture_;
  bool top_down_;
};

Result<> read_plain(ByteReader& in, const Layout& layout, Canvas& canvas) {
  // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, so (72 + 31) /
  // 32 * 4 gives 12 bytes for 9 used.
  const std::uint64_t row_size = (layout.width * layout.bits + 31) / 32 * 4;
  for (std::uint64_t row = 0; row < layout.height; ++row) {
    const ByteSpan bytes = ZOV_TRY(in.bytes(row_size));
    for (std::uint64_t x = 0; x < layout.width; ++x) {
      if (layout.bits <= 8) {
        const std::uint64_t bit = x * layout.bits;
        // The leftmost pixel is in a byte's highest bits. At 4 bits, x = 3 starts at bit 12: byte
        // 1, shifted by 8 - 4 - 4 = 0, which is its low half.
        const int index = bytes[bit / 8] >> (8 - layout.bits - bit % 8) & ((1 << layout.bits) - 1);
        canvas.set(x, row, layout.palette[index]);
        continue;
      }
      const std::size_t at = x * layout.bits / 8;
      // Little-endian, and only as many bytes are touched as the pixel has. The fourth is made
      // unsigned first, since shifting it as an int could reach the sign bit.
      const std::uint32_t pixel = layout.bits == 16   ? bytes[at] | bytes[at + 1] << 8
                                  : layout.bits == 24 ? bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16
                                                      : bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                                            std::uint32_t(bytes[at + 3]) << 24;
      if (layout.bits == 24) {
        canvas.set(x, row, {bytes[at + 2], bytes[at + 1], bytes[at], 255});
        continue;
      }
      const auto& [red, green, blue, alpha] = layout.masks;
      // `channel` gives 0 for a zero mask, which would make the whole picture clear, so a file
      // with no alpha mask gets 255 instead.
      canvas.set(x, row,
                 {channel(pixel, red), channel(pixel, green), channel(pixel, blue),
                  alpha ? channel(pixel, alpha) : std::uint8_t{255}});
    }
  }
  return {};
}

// Pairs of a count and a colour, or of zero and an escape: the end of a row, of the picture, a jump, or a
// run of colours as they are, padded to an even length.
Result<> read_runs(ByteReader& in, const Layout& layout, Canvas& canvas) {
  const bool nibbles = layout.compression == rle4;
  // With 4 bits a byte holds two indices, high half first: a run of value 0x1F alternates between
  // 1 and 15.
  const auto colour_at = [&](std::uint8_t byte, std::uint64_t i) {
    return layout.palette[nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 15) : byte];
  };
  std::uint64_t x = 0;
  std::uint64_t row = 0;
  // Data that ends between pairs, without an end mark, is accepted and the rest stays clear; a
  // pair cut in half is an error.
  while (row < layout.height && !in.at_end()) {
    const std::uint8_t count = ZOV_TRY(in.u8());
    const std::uint8_t value = ZOV_TRY(in.u8());
    if (count > 0) {
      // A run longer than its row is cut off at the edge and does not go on in the next row.
      for (std::uint64_t i = 0; i < count && x < layout.width; ++i) canvas.set(x++, row, colour_at(value, i));
    } else if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      // The jump is relative to the current place. It may take x past the edge, where runs draw
      // nothing until the row ends, or the row past the last, which ends the loop.
      x += ZOV_TRY(in.u8());
      row += ZOV_TRY(in.u8());
    } else {
      // Five 4-bit colours take 3 bytes and are padded to 4. All 4 are consumed even if the row
      // fills sooner, so that the next pair is read from the right place.
      const std::uint64_t size = nibbles ? (value + 1) / 2 : value;
      const ByteSpan bytes = ZOV_TRY(in.bytes(size + size % 2));
      for (std::uint64_t i = 0; i < value && x < layout.width; ++i) {
        canvas.set(x++, row, colour_at(bytes[nibbles ? i / 2 : i], i));
      }
    }
  }
  return {};
}

}  // namespace

Result<Picture> decode_bmp(ByteSpan bytes) {
  const Layout layout = ZOV_TRY(read_layout(bytes));
  if (layout.width == 0 || layout.height == 0) return fail("the picture is empty");
  // Neither side exceeds 2^31, so the product cannot overflow 64 bits.
  if (layout.width * layout.height > max_picture_pixels) {
    return fail("the picture is too big ({} x {})", layout.width, layout.height);
  }
  // An offset equal to the file's size passes and leaves no pixel data.
  if (layout.pixels_at > bytes.size()) {
    return fail("the BMP cannot be decoded: its pixels are said to be outside the file");
  }
  ByteReader pixels(bytes.subspan(layout.pixels_at), cut_short);
  // A plain file names every pixel: one that is cut short is refused before its picture is made.
  if (layout.compression != rle8 && layout.compression != rle4 &&
      (layout.width * layout.bits + 31) / 32 * 4 * layout.height > pixels.remaining()) {
    return fail("the BMP cannot be decoded: it is cut short");
  }
  // Starts out clear, which the run-length reader relies on for the pixels it never sets.
  Picture picture = ZOV_TRY(blank_picture(layout.width, layout.height));
  Canvas canvas(picture, layout.top_down);
  if (layout.compression == rle8 || layout.compression == rle4) {
    ZOV_TRY(read_runs(pixels, layout, canvas));
  } else {
    ZOV_TRY(read_plain(pixels, layout, canvas));
  }
  return picture;
}

}  // namespace zov::media
