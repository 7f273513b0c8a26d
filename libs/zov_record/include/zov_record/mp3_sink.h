// A recording as an MP3 file: an ID3v2.3 tag, our own encoder's Info tag frame and its CBR frames. Any
// engine rate is taken; the MPEG rates are kept, others are brought to 48000 or 44100 Hz.
#pragma once

#include "craft_mp3/encoder.h"
#include "zov_record/buffered_file.h"

namespace zov::record {

class Mp3Sink {
 public:
  enum class Conversion { none, average, interpolate };

  // `kbps` is the recording's bit rate; MPEG-2 rates always take 160.
  static Result<Mp3Sink> open(std::string_view path, std::uint32_t engine_rate, std::uint32_t kbps);

  Result<> write(std::span<const float> samples);
  // Samples that a conversion still holds back are dropped.
  Result<> finish() &&;

  const mp3::EncoderConfig& config() const { return config_; }

 private:
  Mp3Sink(mp3::Encoder encoder, BufferedFile file, mp3::EncoderConfig config, std::uint32_t engine_rate,
          std::size_t tag_offset);
  void convert(std::span<const float> samples);

  mp3::Encoder encoder_;
  BufferedFile file_;
  mp3::EncoderConfig config_;
  Bytes encoded_;
  std::vector<float> converted_;
  Conversion conversion_ = Conversion::none;
  // Averaging: every `factor` frames become one.
  std::uint32_t factor_ = 1;
  std::uint32_t summed_ = 0;
  float sum_left_ = 0;
  float sum_right_ = 0;
  // Interpolation, in input frames.
  double step_ = 1;
  double next_output_ = 0;
  double input_index_ = 0;
  float previous_left_ = 0;
  float previous_right_ = 0;
  std::size_t tag_offset_;  // where the encoder's tag frame begins
};

namespace id3 {
// A text frame of an ID3v2.3 tag, in UTF-16 with a byte-order mark.
Bytes text_frame(std::string_view id, std::string_view text);
// The whole tag of a recording, titled by its file name.
Bytes recording_tag(std::string_view path);
}  // namespace id3

}  // namespace zov::record
