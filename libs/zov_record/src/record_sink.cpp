#include "zov_record/record_sink.h"

#include "zov_base/path.h"

namespace zov::record {

Result<RecordSink> RecordSink::open(std::string_view path, std::uint32_t sample_rate,
                                    std::uint32_t mp3_kbps) {
  const auto kind = path::extension(path);
  if (kind == "flac") return RecordSink(ZOV_TRY(FlacSink::open(path, sample_rate)));
  if (kind == "wav") return RecordSink(ZOV_TRY(WavSink::open(path, sample_rate)));
  return RecordSink(ZOV_TRY(Mp3Sink::open(path, sample_rate, mp3_kbps)));
}

Result<> RecordSink::write(std::span<const float> samples) {
  return std::visit([&](auto& writer) { return writer.write(samples); }, writer_);
}

Result<> RecordSink::finish() && {
  return std::visit([](auto&& writer) { return std::move(writer).finish(); }, std::move(writer_));
}

}  // namespace zov::record
