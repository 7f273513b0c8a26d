#include "zov_record/avi_writer.h"

#include <algorithm>

#include "zov_base/byte_writer.h"

namespace zov::record {
namespace {

constexpr std::uint32_t has_index = 0x10;
constexpr std::uint32_t key_frame = 0x10;
constexpr std::uint32_t any_quality = 0xFFFFFFFF;
constexpr std::uint32_t bytes_per_audio_frame = 4;

void main_header(ByteWriter& out, const AviHeaderValues& v) {
  const auto rate = std::max(v.frame_rate, 1u);
  out.text("avih").u32_le(56);
  out.u32_le(1000000 / rate);
  out.u32_le(v.audio_rate * bytes_per_audio_frame + v.frame_rate * v.largest_chunk);
  out.u32_le(0);  // padding granularity
  out.u32_le(has_index);
  out.u32_le(v.video_frames);
  out.u32_le(0);  // initial frames
  out.u32_le(2);  // streams
  out.u32_le(v.largest_chunk);
  out.u32_le(v.width).u32_le(v.height);
  out.zeros(16);
}

void video_stream(ByteWriter& out, const AviHeaderValues& v) {
  out.text("LIST").u32_le(116).text("strl");
  out.text("strh").u32_le(56).text("vids").text("MJPG");
  out.u32_le(0).u16_le(0).u16_le(0).u32_le(0);  // flags, priority, language, initial frames
  out.u32_le(1).u32_le(v.frame_rate).u32_le(0).u32_le(v.video_frames);
  out.u32_le(v.largest_chunk).u32_le(any_quality).u32_le(0);
  out.u16_le(0)
      .u16_le(0)
      .u16_le(static_cast<std::uint16_t>(v.width))
      .u16_le(static_cast<std::uint16_t>(v.height));
  out.text("strf").u32_le(40);
  out.u32_le(40).u32_le(v.width).u32_le(v.height).u16_le(1).u16_le(24).text("MJPG");
  out.u32_le(v.width * v.height * 3).u32_le(0).u32_le(0).u32_le(0).u32_le(0);
}

void audio_stream(ByteWriter& out, const AviHeaderValues& v) {
  constexpr std::uint16_t pcm = 1;
  out.text("LIST").u32_le(94).text("strl");
  out.text("strh").u32_le(56).text("auds").u32_le(0);
  out.u32_le(0).u16_le(0).u16_le(0).u32_le(0);
  out.u32_le(1).u32_le(v.audio_rate).u32_le(0).u32_le(v.audio_frames);
  out.u32_le(v.audio_rate * bytes_per_audio_frame / 10).u32_le(any_quality).u32_le(bytes_per_audio_frame);
  out.zeros(8);
  out.text("strf").u32_le(18);
  out.u16_le(pcm).u16_le(2).u32_le(v.audio_rate).u32_le(v.audio_rate * bytes_per_audio_frame);
  out.u16_le(bytes_per_audio_frame).u16_le(16).u16_le(0);
}

std::uint32_t riff_size(const AviHeaderValues& v) {
  const std::uint64_t size = 318 + std::uint64_t{v.movi_length} + v.index_length;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(size, 0xFFFFFFFF));
}

Bytes chunk(std::string_view code, ByteSpan data) {
  ByteWriter out;
  out.reserve(8 + data.size() + 1);
  out.text(code).u32_le(static_cast<std::uint32_t>(data.size())).bytes(data);
  if (data.size() % 2 == 1) out.u8(0);
  return out.take();
}

}  // namespace

Bytes avi_header(const AviHeaderValues& values) {
  ByteWriter out;
  out.text("RIFF").u32_le(riff_size(values)).text("AVI ");
  out.text("LIST").u32_le(294).text("hdrl");
  main_header(out, values);
  video_stream(out, values);
  audio_stream(out, values);
  out.text("LIST").u32_le(values.movi_length + 4).text("movi");
  return out.take();
}

Result<AviWriter> AviWriter::start(BufferedFile file, std::uint32_t width, std::uint32_t height,
                                   std::uint32_t frame_rate, std::uint32_t audio_rate) {
  AviWriter writer(std::move(file));
  writer.values = {.width = width, .height = height, .frame_rate = frame_rate, .audio_rate = audio_rate};
  ZOV_TRY(writer.file_.write(avi_header(writer.values)));
  return writer;
}

Result<> AviWriter::write_chunk(std::string_view code, bool key, ByteSpan data) {
  const auto bytes = chunk(code, data);
  ZOV_TRY(file_.write(bytes));
  const auto size = static_cast<std::uint32_t>(data.size());
  index_.push_back({.offset = values.movi_length + 4, .size = size, .key = key});
  values.movi_length += static_cast<std::uint32_t>(bytes.size());
  values.largest_chunk = std::max(values.largest_chunk, size);
  return {};
}

Result<> AviWriter::finish() && {
  ByteWriter entries;
  entries.reserve(16 * index_.size());
  for (const auto& entry : index_) {
    entries.text(entry.key ? "00dc" : "01wb")
        .u32_le(entry.key ? key_frame : 0)
        .u32_le(entry.offset)
        .u32_le(entry.size);
  }
  const auto index = chunk("idx1", entries.view());
  if (auto written = file_.write(index); !written) {
    (void)file_.close();
    return written;
  }
  values.index_length = static_cast<std::uint32_t>(index.size());
  if (auto moved = file_.seek(0); !moved) {
    (void)file_.close();
    return moved;
  }
  auto rewritten = file_.write(avi_header(values));
  auto closed = file_.close();
  return rewritten ? closed : rewritten;
}

Result<> AviWriter::abandon() && {
  return file_.close();
}

}  // namespace zov::record
