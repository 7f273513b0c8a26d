#include "picture_files.h"

#include <algorithm>
#include <array>

#include <zlib.h>

#include "zov_base/byte_writer.h"
#include "zov_media/picture.h"
#include "zov_test/results.h"

namespace zov::media::test {
namespace {

std::uint32_t png_crc(ByteSpan bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const std::uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

// Bits from the lowest of each byte up, as WebP's lossless stream takes them.
class Bits {
 public:
  Bits& put(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i, ++used_) {
      if (used_ % 8 == 0) bytes_.push_back(0);
      bytes_.back() |= std::uint8_t((value >> i & 1) << (used_ % 8));
    }
    return *this;
  }
  Bytes take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
  int used_ = 0;
};

Bytes hex(std::string_view text) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    bytes.push_back(std::uint8_t(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

}  // namespace

Bytes gif_with_wide_codes() {
  return hex(
      "47494638396114000a00f30000ff0000e3001cc60039aa00558e007171008e5500aa3900c61c00e30000ff0000000000000000"
      "000000"
      "0000000000000021f90400000000002c0000000014000a0000062f10c8496b0d38ebbd85ff60180e64699e27a1ae6cdb16702c"
      "cfb361"
      "df789e1f7cefff3f8470482c1613c8a472b98c00003b");
}

Bytes png_with_chromaticity() {
  constexpr std::size_t header_end = 33;  // the signature and the header chunk
  const Bytes plain = zov::test::must(encode_png({4, 4, Bytes(4 * 4 * 4, 200)}));
  ByteWriter chunk;
  chunk.text("cHRM");
  for (const std::uint32_t value : {31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000})
    chunk.u32_be(value);
  const std::uint32_t crc = png_crc(chunk.view());
  return ByteWriter()
      .bytes(std::span(plain).first(header_end))
      .u32_be(32)
      .bytes(chunk.view())
      .u32_be(crc)
      .bytes(std::span(plain).subspan(header_end))
      .take();
}

Bytes png_header(std::uint32_t width, std::uint32_t height, std::uint8_t bits) {
  using namespace std::literals;
  ByteWriter chunk;
  chunk.text("IHDR").u32_be(width).u32_be(height).u8(bits).text("\x06\x00\x00\x00"sv);
  const std::uint32_t crc = png_crc(chunk.view());
  return ByteWriter().text("\x89PNG\r\n\x1A\n").u32_be(13).bytes(chunk.view()).u32_be(crc).take();
}

Bytes tiny_png(int width, int height) {
  const Bytes row(1 + std::size_t(width) * 4);  // no filter, and its pixels
  Bytes buffer(64 << 10);
  ByteWriter data;
  data.text("IDAT");
  // Deflated row by row, so that no copy of its pixels is made here either.
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  for (int y = 0; y < height; ++y) {
    stream.next_in = const_cast<Bytef*>(row.data());
    stream.avail_in = static_cast<uInt>(row.size());
    do {
      stream.next_out = buffer.data();
      stream.avail_out = static_cast<uInt>(buffer.size());
      deflate(&stream, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
      data.bytes(std::span(buffer).first(buffer.size() - stream.avail_out));
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return ByteWriter()
      .bytes(png_header(width, height, 8))
      .u32_be(std::uint32_t(data.view().size() - 4))
      .bytes(data.view())
      .u32_be(png_crc(data.view()))
      .u32_be(0)
      .text("IEND")
      .u32_be(png_crc(bytes_of("IEND")))
      .take();
}

// Two colours, and a frame whose codes end after the first, a clear code: no pixel is given.
Bytes tiny_gif(int width, int height) {
  using namespace std::literals;
  return ByteWriter()
      .text("GIF89a")
      .u16_le(width)
      .u16_le(height)
      .text("\x80\x00\x00"sv)
      .text("\x00\x00\x00\xFF\xFF\xFF"sv)
      .text(",")
      .u32_le(0)
      .u16_le(width)
      .u16_le(height)
      .text("\x00\x02\x01\x2C\x00;"sv)
      .take();
}

// A baseline JPEG of 16 x 16 said to be of the size given, and cut after its first bytes of pixels.
Bytes tiny_jpeg(int width, int height) {
  Bytes jpeg = zov::test::must(encode_jpeg({16, 16, Bytes(16 * 16 * 4, 90)}, 50));
  const auto marker = [&](std::uint8_t kind) {
    const std::array<std::uint8_t, 2> wanted{0xFF, kind};
    return std::search(jpeg.begin(), jpeg.end(), wanted.begin(), wanted.end()) - jpeg.begin();
  };
  const auto frame = marker(0xC0);
  jpeg[frame + 5] = std::uint8_t(height >> 8);
  jpeg[frame + 6] = std::uint8_t(height);
  jpeg[frame + 7] = std::uint8_t(width >> 8);
  jpeg[frame + 8] = std::uint8_t(width);
  const auto scan = marker(0xDA);
  jpeg.resize(scan + 2 + (jpeg[scan + 2] << 8 | jpeg[scan + 3]) + 4);
  return jpeg;
}

Bytes tiny_progressive_jpeg(int width, int height) {
  Bytes jpeg = tiny_jpeg(width, height);
  constexpr std::array<std::uint8_t, 2> baseline{0xFF, 0xC0};
  const auto frame = std::search(jpeg.begin(), jpeg.end(), baseline.begin(), baseline.end()) - jpeg.begin();
  jpeg[frame + 1] = 0xC2;
  // Each component's sampling, after its number: the colours as sharp as the brightness.
  for (int component = 0; component < jpeg[frame + 9]; ++component) jpeg[frame + 11 + 3 * component] = 0x11;
  // Its scan, the first of a progressive file: the mean of each block alone, of which the file ends after
  // a few.
  constexpr std::array<std::uint8_t, 2> scan_marker{0xFF, 0xDA};
  const auto scan =
      std::search(jpeg.begin(), jpeg.end(), scan_marker.begin(), scan_marker.end()) - jpeg.begin();
  jpeg[scan + (jpeg[scan + 2] << 8 | jpeg[scan + 3])] = 0;  // the last coefficient that it holds
  return jpeg;
}

// Run-length coded, 8 bits a pixel, its pixels ended at once.
Bytes tiny_bmp(int width, int height) {
  using namespace std::literals;
  constexpr std::uint32_t pixels_at = 14 + 40 + 8;
  return ByteWriter()
      .text("BM")
      .u32_le(pixels_at + 2)
      .u32_le(0)
      .u32_le(pixels_at)
      .u32_le(40)
      .i32_le(width)
      .i32_le(height)
      .u16_le(1)
      .u16_le(8)
      .u32_le(1)
      .zeros(12)
      .u32_le(2)
      .u32_le(0)
      .text("\x00\x00\xFF\x00\xFF\xFF\xFF\x00"sv)
      .text("\x00\x01"sv)
      .take();
}

// Lossless, one colour: each of its five codes has a single symbol, so that a pixel takes no bits at all.
Bytes tiny_webp(int width, int height) {
  Bits bits;
  bits.put(0x2F, 8).put(width - 1, 14).put(height - 1, 14).put(0, 1).put(0, 3);
  bits.put(0, 1).put(0, 1).put(0, 1);           // no transforms, no colour cache, one set of codes
  for (const int symbol : {0, 0, 0, 255, 0}) {  // green, red, blue, alpha, distance
    bits.put(1, 1).put(0, 1);                   // a simple code of one symbol
    if (symbol < 2) {
      bits.put(0, 1).put(symbol, 1);
    } else {
      bits.put(1, 1).put(symbol, 8);
    }
  }
  Bytes stream = bits.take();
  if (stream.size() % 2) stream.push_back(0);
  return ByteWriter()
      .text("RIFF")
      .u32_le(std::uint32_t(12 + stream.size()))
      .text("WEBPVP8L")
      .u32_le(std::uint32_t(stream.size()))
      .bytes(stream)
      .take();
}

}  // namespace zov::media::test
