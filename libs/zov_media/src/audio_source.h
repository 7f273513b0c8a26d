// Feeds FFmpeg from memory or from a file of ours, so that it never opens a path or an address itself.
#pragma once

#include <optional>

#include "ffmpeg.h"
#include "zov_base/file.h"

namespace zov::media {

class AudioSource {
 public:
  explicit AudioSource(ByteSpan bytes) : bytes_(bytes), size_(bytes.size()) {}
  AudioSource(File file, std::uint64_t size) : file_(std::move(file)), size_(size) {}

  // The source must stay in place for as long as the result is used.
  ffmpeg::Owned<AVIOContext> open_io();

 private:
  int read(std::span<std::uint8_t> buffer);
  std::int64_t seek(std::int64_t offset, int whence);

  ByteSpan bytes_;
  std::optional<File> file_;
  std::uint64_t size_;
  std::uint64_t position_ = 0;
};

}  // namespace zov::media
