// A screen video as a RIFF AVI 1.0 file: Motion-JPEG frames ("00dc") and 16-bit stereo PCM ("01wb"), then
// an "idx1" index. The header is written with zero counts first and again, over the same bytes, by `finish`.
#pragma once

#include <string_view>
#include <vector>

#include "zov_record/buffered_file.h"

namespace zov::record {

struct AviHeaderValues {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t frame_rate = 0;  // per second
  std::uint32_t audio_rate = 0;
  std::uint32_t video_frames = 0;
  std::uint32_t audio_frames = 0;  // sample pairs
  std::uint32_t movi_length = 0;   // every chunk of the movi list, headers and pad bytes included
  std::uint32_t index_length = 0;  // of the idx1 chunk with its header; 0 until finished
  std::uint32_t largest_chunk = 0;
};

struct AviIndexEntry {
  std::uint32_t offset;  // from the "movi" list type
  std::uint32_t size;    // of the data alone
  bool key;              // a video frame; audio chunks have it clear
};

// Everything from "RIFF" to "movi".
Bytes avi_header(const AviHeaderValues& values);

class AviWriter {
 public:
  static constexpr std::uint32_t header_length = 326;

  static Result<AviWriter> start(BufferedFile file, std::uint32_t width, std::uint32_t height,
                                 std::uint32_t frame_rate, std::uint32_t audio_rate);

  // `code` is four characters.
  Result<> write_chunk(std::string_view code, bool key, ByteSpan data);
  Result<> finish() &&;

  // The caller counts the frames: one per video chunk, a quarter of the bytes per audio chunk.
  AviHeaderValues values;
  const std::vector<AviIndexEntry>& index() const { return index_; }
  std::uint64_t length() const { return header_length + std::uint64_t{values.movi_length}; }

  // Leaves the file without its index; its header still says nothing was written.
  Result<> abandon() &&;

 private:
  explicit AviWriter(BufferedFile file) : file_(std::move(file)) {}

  BufferedFile file_;
  std::vector<AviIndexEntry> index_;
};

}  // namespace zov::record
