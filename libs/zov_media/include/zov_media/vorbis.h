// Bare Ogg Vorbis streams held in memory, as SoundFont 3 banks keep their samples.
#pragma once

#include <limits>
#include <memory>

#include "zov_base/bytes.h"
#include "zov_base/function_ref.h"

namespace zov::media {

// Decodes one stream after another and keeps its buffers from one to the next, so that a thread that
// decodes thousands of short streams allocates little. One thread at a time.
class VorbisDecoder {
 public:
  VorbisDecoder();
  VorbisDecoder(VorbisDecoder&&) noexcept;
  VorbisDecoder& operator=(VorbisDecoder&&) noexcept;
  ~VorbisDecoder();

  // Hands `take` the first channel of each packet in turn, full scale at 1 and finite, and tells how many
  // frames it handed over: 0 when the bytes are not a Vorbis stream. Pages that fail their checksum and
  // packets that do not decode are passed over. The whole stream is decoded: the length that its last
  // page states cuts only the last packet, which is what the format has it for. Once more than `most_frames`
  // have been handed over, the rest of the stream is left.
  std::size_t decode(ByteSpan stream, FunctionRef<void(std::span<const float>)> take,
                     std::size_t most_frames = std::numeric_limits<std::size_t>::max());

  // Loads the decoder's libraries now, which the first decoder would wait for: a thread of its own can do
  // it while the streams are still being read. Any thread, any number of times.
  static void load_libraries();

  // The length that the last whole page states, which may be wrong or missing (0), as nothing is decoded.
  static std::size_t stated_frames(ByteSpan stream);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zov::media
