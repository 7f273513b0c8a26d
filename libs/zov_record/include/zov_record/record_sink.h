// The writer of an audio recording, in the format that the host chose.
#pragma once

#include <variant>

#include "zov_record/flac_sink.h"
#include "zov_record/format.h"
#include "zov_record/mp3_sink.h"
#include "zov_record/wav_sink.h"

namespace zov::record {

class RecordSink {
 public:
  // `mp3_kbps` serves the MP3 writer alone.
  static Result<RecordSink> open(std::string_view path, Format format, std::uint32_t sample_rate,
                                 std::uint32_t mp3_kbps);

  // Interleaved stereo at the engine's rate.
  Result<> write(std::span<const float> samples);
  Result<> finish() &&;

 private:
  using Writer = std::variant<Mp3Sink, WavSink, FlacSink>;
  explicit RecordSink(Writer writer) : writer_(std::move(writer)) {}

  Writer writer_;
};

}  // namespace zov::record
