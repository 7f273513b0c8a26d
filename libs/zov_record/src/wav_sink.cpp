/*
 * Writes 16-bit stereo PCM behind a 44-byte header. The sizes are unknown until the end, so
 * opening writes a header for zero bytes, writing counts what it appends, and finishing goes back
 * to the start and writes the header again.
 */
#include "zov_record/wav_sink.h"

#include "zov_base/byte_writer.h"
#include "zov_record/pcm16.h"

namespace zov::record {
namespace {

constexpr std::uint16_t pcm_format = 1;
constexpr std::uint16_t channels = 2;
constexpr std::uint16_t bytes_per_frame = 4;
constexpr std::uint16_t bits_per_sample = 16;
// The RIFF size holds 36 bytes of header besides the data.
constexpr std::uint64_t largest_data = 0xFFFFFFFFu - 36;

}  // namespace

Bytes wav_header(std::uint32_t sample_rate, std::uint64_t data_bytes) {
  // Capped so that data + 36 reaches at most 0xFFFFFFFF and does not wrap to a small size.
  const auto data = static_cast<std::uint32_t>(std::min(data_bytes, largest_data));
  ByteWriter out;
  out.text("RIFF").u32_le(data + 36).text("WAVE");
  out.text("fmt ").u32_le(16).u16_le(pcm_format).u16_le(channels);
  out.u32_le(sample_rate)
      .u32_le(sample_rate * bytes_per_frame)
      .u16_le(bytes_per_frame)
      .u16_le(bits_per_sample);
  out.text("data").u32_le(data);
  return out.take();
}

Result<WavSink> WavSink::open(std::string_view path, std::uint32_t sample_rate) {
  auto file = ZOV_TRY(BufferedFile::create(path));
  if (auto written = file.write(wav_header(sample_rate, 0)); !written)
    return fail("{}: {}", path, written.error().message);
  return WavSink(std::move(file), sample_rate);
}

Result<> WavSink::write(std::span<const float> samples) {
  Bytes bytes(2 * samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Unsigned, so that the shift below moves plain bits: -32767 is 0x8001 and is stored as 01 80.
    const auto value = static_cast<std::uint16_t>(pcm16(samples[i]));
    bytes[2 * i] = static_cast<std::uint8_t>(value);
    bytes[2 * i + 1] = static_cast<std::uint8_t>(value >> 8);
  }
  ZOV_TRY(file_.write(bytes));
  // Counted after the write has succeeded, so a failed block does not enter the header.
  data_bytes_ += bytes.size();
  return {};
}

Result<> WavSink::finish() && {
  if (auto flushed = file_.flush(); !flushed) {
    (void)file_.close();
    return flushed;
  }
  if (auto moved = file_.seek(0); !moved) {
    (void)file_.close();
    return moved;
  }
  auto rewritten = file_.write(wav_header(rate_, data_bytes_));
  auto closed = file_.close();
  // A failed rewrite matters more than the result of the close, which is returned otherwise.
  return rewritten ? closed : rewritten;
}

}  // namespace zov::record
