// A recording as a FLAC file of our own encoding: 16-bit stereo in blocks of 4096 samples. STREAMINFO's
// sizes and counts are written last, by `finish`.
#pragma once

#include <vector>

#include "zov_record/buffered_file.h"

namespace zov::record {

class FlacSink {
 public:
  static constexpr std::size_t block_size = 4096;

  static Result<FlacSink> open(std::string_view path, std::uint32_t sample_rate);

  // Interleaved left and right; a trailing unpaired value is dropped.
  Result<> write(std::span<const float> samples);
  // The rest as a last, shorter frame.
  Result<> finish() &&;

  // One frame of the two channels' 16-bit values, appended to the file.
  Result<> encode_frame(std::span<const std::int32_t> left, std::span<const std::int32_t> right);

 private:
  FlacSink(BufferedFile file, std::uint32_t rate);

  BufferedFile file_;
  std::vector<std::int32_t> left_;
  std::vector<std::int32_t> right_;
  std::uint64_t frames_ = 0;   // also the next frame's number
  std::uint64_t samples_ = 0;  // per channel
  std::uint32_t rate_;
  std::uint32_t smallest_frame_ = 0;
  std::uint32_t largest_frame_ = 0;
};

// The metadata block: its header, marked last, and STREAMINFO; 38 bytes.
Bytes flac_streaminfo(std::uint32_t sample_rate, std::uint64_t samples, std::uint32_t smallest_frame,
                      std::uint32_t largest_frame);

// One whole frame, from its sync code to its CRC-16.
Bytes flac_frame(std::uint64_t number, std::span<const std::int32_t> left,
                 std::span<const std::int32_t> right);

}  // namespace zov::record
