// The frame header, and the sizes that follow from it.
#pragma once

#include <array>

#include "zov_base/bytes.h"

namespace zov::mp3 {

// MPEG-2's three and MPEG-1's three, each in the order of the header's field.
inline constexpr std::array<std::uint32_t, 6> sample_rates = {22050, 24000, 16000, 44100, 48000, 32000};

// Two channels are always joint stereo without intensity coding; emphasis and the ownership bits stay 0.
struct FrameHeader {
  bool lsf() const { return sample_rate < 32000; }
  // The kbit/s that this version allows, rising.
  std::span<const std::uint32_t> bitrates() const;
  int largest_main_data_begin() const { return lsf() ? 255 : 511; }

  // A frame's exact length in bytes is this over the sample rate.
  std::uint32_t length_numerator() const { return (lsf() ? 72 : 144) * bitrate * 1000; }
  int frame_bytes() const { return static_cast<int>(length_numerator() / sample_rate) + padding; }
  int side_info_bytes() const { return lsf() ? (channels == 1 ? 9 : 17) : (channels == 1 ? 17 : 32); }
  // What header, CRC and side information leave of the frame.
  int main_bytes() const { return frame_bytes() - 4 - (crc ? 2 : 0) - side_info_bytes(); }

  // The header, the CRC if there is one, and the side information.
  Bytes head(ByteSpan side_info) const;

  std::uint32_t sample_rate;
  std::uint32_t bitrate;
  int channels;
  bool crc = false;
  bool padding = false;
  bool mid_side = false;
};

}  // namespace zov::mp3
