/*
 * Gives the recorder one interface for three file formats. Opening picks the sink, a variant holds
 * it, and writing and finishing are passed on to whichever sink is held.
 */
#include "zov_record/record_sink.h"

namespace zov::record {

std::string_view extension(Format format) {
  switch (format) {
    case Format::wav: return "wav";
    case Format::flac: return "flac";
    case Format::mp3: break;
  }
  return "mp3";
}

Result<RecordSink> RecordSink::open(std::string_view path, Format format, std::uint32_t sample_rate,
                                    std::uint32_t mp3_kbps) {
  switch (format) {
    case Format::flac: return RecordSink(ZOV_TRY(FlacSink::open(path, sample_rate)));
    case Format::wav: return RecordSink(ZOV_TRY(WavSink::open(path, sample_rate)));
    // MP3 leaves the switch, so the function ends in a return for any value.
    case Format::mp3: break;
  }
  return RecordSink(ZOV_TRY(Mp3Sink::open(path, sample_rate, mp3_kbps)));
}

Result<> RecordSink::write(std::span<const float> samples) {
  return std::visit([&](auto& writer) { return writer.write(samples); }, writer_);
}

Result<> RecordSink::finish() && {
  // The variant is moved because a sink's finish() consumes it.
  return std::visit([](auto&& writer) { return std::move(writer).finish(); }, std::move(writer_));
}

}  // namespace zov::record
