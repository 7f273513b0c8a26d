/*
 * Writes the bytes that open a frame. FrameHeader::head packs the fields into four bytes with
 * header_bytes, adds a big-endian CRC if the header asks for one, and appends the side information
 * its caller has built. The tables behind bitrates() give both the rates allowed and the index
 * written, so the order of their entries is part of the format.
 */
#include "stream/header.h"

#include <algorithm>

#include "stream/bit_writer.h"
#include "zov_base/byte_writer.h"
#include "zov_base/panic.h"

namespace zov::mp3 {
namespace {

constexpr std::uint32_t mpeg1_bitrates[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::uint32_t mpeg2_bitrates[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};

// A value that is not found gives values.size(), by which header_bytes rejects a bitrate.
std::uint32_t index_in(std::span<const std::uint32_t> values, std::uint32_t value) {
  return static_cast<std::uint32_t>(std::ranges::find(values, value) - values.begin());
}

Bytes header_bytes(const FrameHeader& header) {
  constexpr std::uint32_t sync = 0x7FF;
  constexpr std::uint32_t layer_3 = 1;
  constexpr std::uint32_t joint_stereo = 1;
  constexpr std::uint32_t mono = 3;
  const auto bitrate_index = index_in(header.bitrates(), header.bitrate);
  ensure(bitrate_index < header.bitrates().size(), "bitrate is not allowed at this sample rate");

  BitWriter out;
  out.put_bits(sync, 11);
  out.put_bits(header.lsf() ? 2 : 3, 2);
  out.put_bits(layer_3, 2);
  // The bit is inverted: 0 says that a CRC follows.
  out.put_bits(!header.crc, 1);
  // Field value 0 means a free bit rate, so the table starts at 1: 128 kbit/s at 44100 Hz is entry
  // 8 and is written as 9.
  out.put_bits(bitrate_index + 1, 4);
  out.put_bits(index_in(sample_rates, header.sample_rate) % 3, 2);
  out.put_bits(header.padding, 1);
  out.put_bits(0, 1);  // private
  out.put_bits(header.channels == 1 ? mono : joint_stereo, 2);
  out.put_bits(header.mid_side, 1);
  out.put_bits(0, 5);  // intensity stereo, copyright, original, emphasis
  auto bytes = std::move(out).finish();
  ensure(bytes.size() == 4, "a header is exactly 32 bits");
  return bytes;
}

std::uint16_t crc16(std::uint16_t crc, ByteSpan bytes) {
  constexpr std::uint16_t polynomial = 0x8005;
  for (const auto byte : bytes) {
    crc ^= byte << 8;
    for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ (crc & 0x8000 ? polynomial : 0);
  }
  return crc;
}

}  // namespace

std::span<const std::uint32_t> FrameHeader::bitrates() const {
  return lsf() ? mpeg2_bitrates : mpeg1_bitrates;
}

Bytes FrameHeader::head(ByteSpan side_info) const {
  const auto header = header_bytes(*this);
  ByteWriter out;
  out.bytes(header);
  // The CRC skips the first two header bytes. The inner result seeds the outer call, as if both
  // pieces were one run.
  if (crc) out.u16_be(crc16(crc16(0xFFFF, ByteSpan(header).subspan(2)), side_info));
  return out.bytes(side_info).take();
}

}  // namespace zov::mp3
