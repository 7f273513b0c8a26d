/*
 * Decodes Ogg Vorbis held in memory through libvorbisfile, whose callbacks move a position within
 * a span of bytes. vorbis_length and decode_vorbis each open a stream of their own, so neither
 * depends on the other having run.
 */
#include "instrument/sf2/vorbis.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "instrument/int16.h"
#include "zov_base/numeric.h"

namespace zov::synth::sf2 {
namespace {

// A packet takes at least one byte of the stream, and gives at most this many frames.
constexpr std::size_t most_packet_frames = 4096;

class VorbisStream {
 public:
  explicit VorbisStream(ByteSpan bytes) : bytes_(bytes) {
    // The library calls back into this object while opening, so the bytes and the position must be
    // set by then. There is no close callback, as the bytes belong to the caller.
    is_open_ = ov_open_callbacks(this, &file_, nullptr, 0, {read, seek, nullptr, tell}) == 0;
  }
  ~VorbisStream() {
    if (is_open_) ov_clear(&file_);
  }
  // The library holds a pointer to this object, and a copy would clear the same file twice.
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  std::size_t stated_frames() { return is_open_ ? saturate<std::size_t>(ov_pcm_total(&file_, -1)) : 0; }

  // The next run of the first channel, valid until the next call; empty at the end.
  std::span<const float> next() {
    if (!is_open_) return {};
    float** channels = nullptr;
    // OV_HOLE reports a gap in the data, so the loop reads on past it; starting with it makes the
    // first read happen. Other negative codes end the stream, as 0 does.
    long frames = OV_HOLE;
    while (frames == OV_HOLE) frames = ov_read_float(&file_, &channels, most_packet_frames, nullptr);
    if (frames <= 0) return {};
    return {channels[0], static_cast<std::size_t>(frames)};
  }

 private:
  static std::size_t read(void* buffer, std::size_t size, std::size_t count, void* source) {
    auto& self = *static_cast<VorbisStream*>(source);
    const auto rest = self.bytes_.subspan(self.position_);
    const auto items = std::min(count, rest.size() / size);
    std::copy_n(rest.begin(), items * size, static_cast<std::uint8_t*>(buffer));
    self.position_ += items * size;
    return items;
  }

  static int seek(void* source, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<VorbisStream*>(source);
    const auto origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.position_ : self.bytes_.size();
    // A negative offset wraps around and the sum wraps back: 100 and -30 give 70. A target before
    // the start ends up huge, and the next line refuses it.
    const auto position = origin + static_cast<std::size_t>(offset);
    if (position > self.bytes_.size()) return -1;
    self.position_ = position;
    return 0;
  }

  static long tell(void* source) { return saturate<long>(static_cast<VorbisStream*>(source)->position_); }

  ByteSpan bytes_;
  std::size_t position_ = 0;
  OggVorbis_File file_{};
  bool is_open_ = false;
};

}  // namespace

std::size_t vorbis_length(ByteSpan stream) {
  // The stated length is only a claim, so the size of the stream caps it: 100 bytes can give at
  // most 409,600 frames.
  return std::min(VorbisStream(stream).stated_frames(), stream.size() * most_packet_frames);
}

// Stops when `out` is full or the stream ends; whatever lies past the returned count is left as it
// was.
std::size_t decode_vorbis(ByteSpan stream, std::span<std::int16_t> out) {
  VorbisStream vorbis(stream);
  std::size_t written = 0;
  while (written < out.size()) {
    const auto run = vorbis.next();
    if (run.empty()) break;
    const auto frames = std::min(run.size(), out.size() - written);
    convert_to_int16(run.first(frames), out.subspan(written, frames));
    written += frames;
  }
  return written;
}

}  // namespace zov::synth::sf2
