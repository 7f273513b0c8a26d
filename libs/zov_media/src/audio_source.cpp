/*
 * Serves FFmpeg's reads and seeks from memory or an open file, through callbacks that share one
 * position.
 */
#include "audio_source.h"

#include <algorithm>

namespace zov::media {

using ffmpeg::api;

ffmpeg::Owned<AVIOContext> AudioSource::open_io() {
  constexpr int buffer_size = 32 * 1024;
  const auto on_read = [](void* self, std::uint8_t* buffer, int size) {
    return static_cast<AudioSource*>(self)->read({buffer, static_cast<std::size_t>(size)});
  };
  const auto on_seek = [](void* self, std::int64_t offset, int whence) {
    // FFmpeg may add this flag to `whence`, which would then match none of the cases in seek.
    return static_cast<AudioSource*>(self)->seek(offset, whence & ~AVSEEK_FORCE);
  };
  // FFmpeg may free and replace this buffer, so it must come from its own allocator.
  auto* const buffer = static_cast<std::uint8_t*>(api().av_malloc(buffer_size));
  return ffmpeg::Owned<AVIOContext>(
      api().avio_alloc_context(buffer, buffer_size, 0, this, on_read, nullptr, on_seek));
}

int AudioSource::read(std::span<std::uint8_t> buffer) {
  if (position_ >= size_) return AVERROR_EOF;
  std::size_t count = std::min<std::uint64_t>(buffer.size(), size_ - position_);
  if (file_) {
    count = file_->read(buffer.first(count)).value_or(0);
  } else {
    std::ranges::copy(bytes_.subspan(position_, count), buffer.begin());
  }
  position_ += count;
  return count > 0 ? static_cast<int>(count) : AVERROR(EIO);
}

std::int64_t AudioSource::seek(std::int64_t offset, int whence) {
  // A question about the size, which must not move the position.
  if (whence == AVSEEK_SIZE) return static_cast<std::int64_t>(size_);
  const std::uint64_t origin = whence == SEEK_END ? size_ : whence == SEEK_CUR ? position_ : 0;
  // Unsigned addition wraps, so a negative offset steps back: 100 and -30 give 70. A target past
  // the end is allowed in memory, and the next read reports the end.
  const auto target = static_cast<std::int64_t>(origin + static_cast<std::uint64_t>(offset));
  if (target < 0 || (file_ && !file_->seek(target))) return AVERROR(EINVAL);
  position_ = target;
  return target;
}

}  // namespace zov::media
