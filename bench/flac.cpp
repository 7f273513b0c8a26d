// zov_bench flac: encodes a 16-bit WAV file as the recorder does, a block at a time.
#include <algorithm>

#include "bench.h"
#include "zov_base/byte_reader.h"
#include "zov_base/file.h"
#include "zov_base/riff.h"
#include "zov_record/flac_sink.h"

namespace zov::bench {
namespace {

// Both sides have the same length. The samples keep their 16-bit values in the wider integers that
// the encoder is given.
struct Pcm16 {
  std::uint32_t rate = 0;
  std::vector<std::int32_t> left;
  std::vector<std::int32_t> right;  // a copy of the left for a mono file
};

Result<Pcm16> read_pcm16(std::string_view path) {
  const auto file = ZOV_TRY(read_file(path));
  if (!riff::has_form(file, "WAVE")) return fail("{}: not a WAV file", path);
  Pcm16 pcm;
  std::uint16_t channels = 0;
  for (const auto& chunk : riff::file_chunks(file)) {
    ByteReader in(chunk.data);
    if (chunk.id == "fmt ") {
      const auto format = ZOV_TRY(in.u16_le());
      channels = ZOV_TRY(in.u16_le());
      pcm.rate = ZOV_TRY(in.u32_le());
      // Passes over the byte rate (4 bytes) and the block size (2 bytes), which follow from the
      // other fields.
      ZOV_TRY(in.skip(6));
      const auto bits = ZOV_TRY(in.u16_le());
      if (format != 1 || bits != 16 || channels < 1 || channels > 2) return fail("{}: not 16-bit PCM", path);
    } else if (chunk.id == "data" && channels != 0) {
      // The division drops an unfinished frame at the end: 10 bytes of stereo make 2 frames.
      const std::size_t frames = chunk.data.size() / (2 * channels);
      const auto value = [&](std::size_t at) {
        // The low byte comes first, and the cast gives the sign: 65535 becomes -1.
        return static_cast<std::int16_t>(chunk.data[2 * at] | chunk.data[2 * at + 1] << 8);
      };
      pcm.left.resize(frames);
      pcm.right.resize(frames);
      for (std::size_t i = 0; i < frames; ++i) {
        pcm.left[i] = value(channels * i);
        // For stereo, frame 3 takes values 6 and 7; for mono, the left and the right both take
        // value 3.
        pcm.right[i] = value(channels * i + channels - 1);
      }
    }
  }
  if (pcm.rate == 0) return fail("{}: no format chunk", path);
  return pcm;
}

Result<Figures> encode_flac(Arguments arguments) {
  const auto pcm = ZOV_TRY(read_pcm16(arguments[0]));
  ZOV_TRY(remove_file(arguments[1]));
  auto sink = ZOV_TRY(record::FlacSink::open(arguments[1], pcm.rate));
  constexpr auto block = record::FlacSink::block_size;
  for (std::size_t at = 0; at < pcm.left.size(); at += block) {
    // The last block may be shorter: with blocks of 4096, 10000 samples would go as 4096, 4096 and
    // 1808.
    const auto count = std::min(block, pcm.left.size() - at);
    ZOV_TRY(
        sink.encode_frame(std::span(pcm.left).subspan(at, count), std::span(pcm.right).subspan(at, count)));
  }
  // Has to come before the size is asked for, so that `bytes` is that of the finished file.
  ZOV_TRY(std::move(sink).finish());
  return Figures{{"audio_s", static_cast<double>(pcm.left.size()) / pcm.rate},
                 {"cpu_s", cpu_seconds()},
                 {"bytes", ZOV_TRY(file_info(arguments[1])).size}};
}

const Verb flac_verb("flac", "IN.wav OUT.flac", encode_flac);

}  // namespace
}  // namespace zov::bench
