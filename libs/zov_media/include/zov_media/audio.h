// The suite's one audio decoder: MP3, AAC, FLAC, Vorbis, ALAC and PCM, bare or in MP4, Ogg and WAV, known
// by content. Every program must drop the same start padding, or painted lyric times would shift.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::media {

// An `Error` whose message is the system's or the decoder's reason, and which also tells its kind.
struct AudioError : Error {
  enum class Kind { unreadable, unknown_format, no_audio_track, no_decoder, nothing_decoded };
  Kind kind = Kind::unreadable;
};

template <class T>
using AudioResult = Result<T, AudioError>;

inline AudioError nothing_decoded() {
  return {{"no audio could be decoded"}, AudioError::Kind::nothing_decoded};
}

// One decoded packet, valid until the decoder is next used.
struct AudioBlock {
  std::uint32_t sample_rate = 0;
  std::size_t channels = 0;
  std::span<const float> samples;  // interleaved and finite, full scale at 1

  std::size_t frames() const { return samples.size() / channels; }
};

// Decodes the first audio track packet by packet.
class AudioDecoder {
 public:
  // The bytes must outlive the decoder.
  static AudioResult<AudioDecoder> open(ByteSpan bytes);
  static AudioResult<AudioDecoder> open_file(std::string_view path);
  // The length of the first audio track, found without decoding it: what the file declares, else the sum
  // of its packets' durations. Nothing when the file cannot be read or does not tell.
  static std::optional<double> probe_length(std::string_view path);

  AudioDecoder(AudioDecoder&&) noexcept;
  AudioDecoder& operator=(AudioDecoder&&) noexcept;
  ~AudioDecoder();

  // What the file says of itself: 0 or nothing when it does not, and never to be reserved on.
  std::uint32_t sample_rate() const;
  std::size_t channels() const;
  std::optional<double> duration() const;

  // Damaged packets are skipped. Nothing at the end, or where the file stops making sense.
  std::optional<AudioBlock> next();
  // Why `next` gave out before the stream's end: a packet that could not be read, or a decoder that failed
  // other than on one packet's bad data. Nothing after a clean end; a seek forgets it.
  std::optional<AudioError> broken() const;
  // The next block starts at this time.
  Result<> seek(double seconds);

 private:
  struct State;
  explicit AudioDecoder(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

struct DecodedAudio {
  std::uint32_t sample_rate = 0;  // of the last block
  std::size_t channels = 0;       // 1 or 2: further channels are dropped
  std::vector<float> samples;     // interleaved

  std::size_t frames() const { return samples.size() / channels; }
};

// Real audio decodes to a few frames for each byte of its file, even quiet sound at a low bit rate. Silence
// packs tighter, as encoders write it some 360 frames a byte in Vorbis and 270 in a mono FLAC; only blocks
// far longer than encoders write pack it tighter still, so that a file of 45 KB can hold an hour, at any rate
// that its header names. A sample of an instrument is silent for a few seconds at most, which the frames that
// any file may have cover. A song or one of its stems can be silent but for a few seconds all through.
inline constexpr std::size_t sample_frames_per_byte = 256;
inline constexpr std::size_t song_frames_per_byte = 1024;
// No sound in a file of `file_bytes`, as an encoder writes it, decodes to more frames than this.
std::size_t most_frames_of_real_sound(std::size_t file_bytes, std::size_t frames_per_byte);
// Why a file that decodes to more than those `most_frames` is refused.
std::string far_past_real_sound(std::size_t most_frames, std::size_t frames_per_byte);

// Decodes to the end, or until more than `max_seconds`, or more than `max_frames`, have been decoded.
AudioResult<DecodedAudio> decode_audio(ByteSpan bytes,
                                       double max_seconds = std::numeric_limits<double>::infinity(),
                                       std::size_t max_frames = std::numeric_limits<std::size_t>::max());

}  // namespace zov::media
