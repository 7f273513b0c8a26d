// An MPEG-1 and MPEG-2 Layer III encoder: interleaved floats in, a plain MP3 stream out.
#pragma once

#include <memory>
#include <optional>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::mp3 {

struct EncoderConfig {
  std::uint32_t sample_rate = 44100;
  std::uint32_t bitrate = 192;  // kbit/s; with `vbr`, the highest allowed
  std::uint16_t channels = 2;
  bool vbr = false;
  std::uint8_t vbr_quality = 4;  // 0 (best) to 9
  bool write_info_tag = true;
  bool crc = false;
};

class Encoder {
 public:
  static Result<Encoder> create(const EncoderConfig& config);

  Encoder(Encoder&&) noexcept;
  Encoder& operator=(Encoder&&) noexcept;
  ~Encoder();

  // Takes any number of samples, full scale at 1, and appends the bytes that have become final.
  void encode(std::span<const float> interleaved, Bytes& out);

  // Appends the last frames. With `write_info_tag` the stream began with a blank tag frame: the finished
  // one is returned, of the same length, for the caller to write over it.
  std::optional<Bytes> finish(Bytes& out) &&;

 private:
  class Stream;
  explicit Encoder(std::unique_ptr<Stream> stream);

  std::unique_ptr<Stream> stream_;
};

}  // namespace zov::mp3
