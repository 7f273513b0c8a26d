// A recording as a RIFF/WAVE file: 16-bit stereo PCM. The header's sizes are written last, by `finish`.
#pragma once

#include "zov_record/buffered_file.h"

namespace zov::record {

class WavSink {
 public:
  static constexpr std::size_t header_size = 44;

  static Result<WavSink> open(std::string_view path, std::uint32_t sample_rate);

  // Interleaved left and right, any count.
  Result<> write(std::span<const float> samples);
  Result<> finish() &&;

 private:
  WavSink(BufferedFile file, std::uint32_t rate) : file_(std::move(file)), rate_(rate) {}

  BufferedFile file_;
  std::uint64_t data_bytes_ = 0;  // of the writes that succeeded
  std::uint32_t rate_;
};

// The 44 bytes before the samples.
Bytes wav_header(std::uint32_t sample_rate, std::uint64_t data_bytes);

}  // namespace zov::record
