// The threads behind a music track: one decodes it into the output's queue, one measures its length.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "media/mp3_source.h"
#include "zov_base/channel.h"
#include "zov_base/result.h"

namespace zov::media {
class AudioDecoder;
}

namespace zov::player {

struct OpenedTrack {
  OpenedTrack();
  OpenedTrack(OpenedTrack&&) noexcept;
  OpenedTrack& operator=(OpenedTrack&&) noexcept;
  ~OpenedTrack();

  std::unique_ptr<media::AudioDecoder> decoder;
  std::uint32_t rate = 0;
  std::size_t channels = 2;    // as the file declares them; each block brings its own
  std::uint64_t start_us = 0;  // where it was asked to start, or 0 when the file refused
};

// Opens the file and finds its place. The error is the file's or the decoder's text.
Result<OpenedTrack> open_track(const std::string& path, double seconds);
// Decodes on a thread of its own into `pipe`, until the end or until `pipe->stop`.
void start_decoding(OpenedTrack track, std::shared_ptr<BlockPipe> pipe);
// The length in seconds, or nothing when the file does not tell.
Receiver<std::optional<double>> probe_duration(std::string path);

// The body of the decoding thread, which a test may run where it likes.
void decode_into(media::AudioDecoder& decoder, BlockPipe& pipe);

}  // namespace zov::player
