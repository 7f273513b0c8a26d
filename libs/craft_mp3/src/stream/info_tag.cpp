#include "stream/info_tag.h"

#include <algorithm>
#include <numeric>

#include "zov_base/byte_writer.h"
#include "zov_base/numeric.h"
#include "zov_base/panic.h"

namespace zov::mp3 {
namespace {

constexpr std::size_t seek_points = 100;
constexpr int body_size = 4 * 4 + seek_points;
constexpr std::uint32_t has_frames_bytes_and_seek_table = 7;

// At the stream's own bit rate where that has room; a VBR stream has none of its own.
FrameHeader header_with_room(FrameHeader header, bool vbr) {
  const auto lowest = vbr ? 0 : header.bitrate;
  header.crc = false;
  for (const auto bitrate : header.bitrates()) {
    header.bitrate = bitrate;
    if (bitrate >= lowest && header.main_bytes() >= body_size) return header;
  }
  panic("the largest frame always has room");
}

// For each hundredth of the frames, where it starts, in 256ths of the stream.
void write_statistics(ByteWriter& out, std::uint64_t tag_size, std::span<const std::uint16_t> sizes) {
  const auto total = std::accumulate(sizes.begin(), sizes.end(), tag_size);
  out.u32_be(has_frames_bytes_and_seek_table)
      .u32_be(saturate<std::uint32_t>(sizes.size()))
      .u32_be(saturate<std::uint32_t>(total));
  std::uint64_t offset = tag_size;
  for (std::size_t point = 0, frame = 0; point < seek_points; ++point) {
    for (; frame < point * sizes.size() / seek_points; ++frame) offset += sizes[frame];
    out.u8(saturate<std::uint8_t>(offset * 256 / total));
  }
}

}  // namespace

InfoTag::InfoTag(FrameHeader stream, bool vbr) : header_(header_with_room(stream, vbr)), vbr_(vbr) {}

Bytes InfoTag::write_frame() const {
  ByteWriter out;
  out.bytes(header_.head(Bytes(header_.side_info_bytes()))).text(vbr_ ? "Xing" : "Info");
  if (!frame_sizes_.empty()) write_statistics(out, header_.frame_bytes(), frame_sizes_);
  return out.zeros(header_.frame_bytes() - out.size()).take();
}

}  // namespace zov::mp3
