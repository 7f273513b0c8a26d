/*
 * Decodes the bytes of a WAV file into samples with their rate, root key, tuning and loop. The
 * chunks are gathered first and the audio is converted only after the last one, so their order in
 * the file does not matter. The format tag and bit depth then choose one converter, which
 * convert_values applies to each kept value.
 */
#include <bit>

#include "instrument/files.h"
#include "zov_base/byte_reader.h"
#include "zov_base/numeric.h"
#include "zov_base/riff.h"
#include "zov_synth/instrument/wav.h"

namespace zov::synth::wav {
namespace {

constexpr std::uint16_t pcm_tag = 1;
constexpr std::uint16_t float_tag = 3;
constexpr std::uint16_t extensible_tag = 0xFFFE;

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sample_rate = 0;
  std::uint16_t bits = 0;

  // Channels past the second are dropped.
  std::size_t kept_channels() const { return std::min<std::size_t>(channels, 2); }
};

Result<Format> read_format(ByteReader in) {
  Format format;
  format.tag = ZOV_TRY(in.u16_le());
  format.channels = ZOV_TRY(in.u16_le());
  format.sample_rate = ZOV_TRY(in.u32_le());
  ZOV_TRY(in.skip(6));  // byte rate and block size, which follow from the rest
  format.bits = ZOV_TRY(in.u16_le());
  // Skips the extension size, valid bits and speaker mask; the next two bytes, the start of the
  // subformat GUID, hold the real tag. A chunk too short for them keeps the extensible tag, which
  // convert refuses.
  if (format.tag == extensible_tag && in.skip(8)) format.tag = in.u16_le().value_or(extensible_tag);
  return format;
}

Result<SampleLoop> read_loop(ByteReader& in) {
  ZOV_TRY(in.skip(8));  // cue and direction
  // Held in 64 bits, so that adding 1 to a last frame of 0xFFFFFFFF does not wrap to 0.
  const std::uint64_t first = ZOV_TRY(in.u32_le());
  const std::uint64_t last = ZOV_TRY(in.u32_le());
  ZOV_TRY(in.skip(8));  // fraction and play count
  if (last <= first) return fail("empty loop");
  // The file names the last frame that sounds, while `end` is one past it: 100 to 199 becomes
  // start 100, end 200.
  return SampleLoop{.start = first, .end = last + 1};
}

// The root key, tuning and first loop of a sampler chunk.
Result<WavData> read_sampler(ByteReader in) {
  ZOV_TRY(in.skip(12));  // maker, product and period
  const auto unity_note = ZOV_TRY(in.u32_le());
  const auto pitch_fraction = ZOV_TRY(in.u32_le());
  ZOV_TRY(in.skip(8));  // time code
  const auto loop_count = ZOV_TRY(in.u32_le());
  ZOV_TRY(in.skip(4));

  // The fraction counts 2^-32 parts of a semitone, so 0x80000000 gives 50 cents.
  WavData wav{.tune = static_cast<float>(pitch_fraction * 0x1p-32 * 100)};
  // A larger number is no MIDI key, and leaves the root key unset.
  if (unity_note < 128) wav.root_key = static_cast<std::uint8_t>(unity_note);
  // A loop that is cut short or empty costs only the loop; root key and tuning are still returned.
  if (const auto loop = read_loop(in); loop && loop_count != 0) wav.loop = *loop;
  return wav;
}

// Hands `convert` each kept value of `size` bytes as one little-endian number.
template <std::size_t size>
SharedSample convert_values(const Format& format, ByteSpan data, auto convert) {
  // Counts all channels, also the dropped ones, so that each step lands on the next frame. It must
  // not be 0, since the next lines divide by it; read checks the channels first.
  const auto frame_size = format.channels * size;
  // The converter's return type picks the storage: 16-bit PCM stays in integers, the other
  // encodings become floats.
  std::vector<decltype(convert(0))> values;
  values.reserve(data.size() / frame_size * format.kept_channels());
  // An incomplete frame at the end of the data is left out.
  for (ByteReader in(data); in.remaining() >= frame_size;) {
    const auto frame = in.bytes_up_to(frame_size);
    for (std::size_t channel = 0; channel < format.kept_channels(); ++channel) {
      std::uint64_t raw = 0;
      for (std::size_t i = 0; i < size; ++i) raw |= std::uint64_t{frame[channel * size + i]} << (8 * i);
      values.push_back(convert(raw));
    }
  }
  return make_sample(std::move(values), format.kept_channels());
}

// 8-bit WAV is unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
float from_pcm8(std::uint64_t raw) {
  return (static_cast<float>(raw) - 128) / 128;
}
std::int16_t from_pcm16(std::uint64_t raw) {
  return static_cast<std::int16_t>(raw);
}
float from_pcm32(std::uint64_t raw) {
  return static_cast<float>(static_cast<std::int32_t>(raw)) * 0x1p-31f;
}
float from_pcm24(std::uint64_t raw) {
  // The shift brings the sign bit of the 24 to the top of the 32, so 0x800000 becomes 0x80000000,
  // which is -1.
  return from_pcm32(raw << 8);
}
// One value that is not a number would lodge in every filter that it passes.
float from_float32(std::uint64_t raw) {
  return finite_or(std::bit_cast<float>(static_cast<std::uint32_t>(raw)), 0);
}
float from_float64(std::uint64_t raw) {
  return finite_or(static_cast<float>(std::bit_cast<double>(raw)), 0);
}

Result<SharedSample> convert(const Format& format, ByteSpan data) {
  const auto is = [&](std::uint16_t tag, int bits) { return format.tag == tag && format.bits == bits; };
  if (is(pcm_tag, 8)) return convert_values<1>(format, data, from_pcm8);
  if (is(pcm_tag, 16)) return convert_values<2>(format, data, from_pcm16);
  if (is(pcm_tag, 24)) return convert_values<3>(format, data, from_pcm24);
  if (is(pcm_tag, 32)) return convert_values<4>(format, data, from_pcm32);
  if (is(float_tag, 32)) return convert_values<4>(format, data, from_float32);
  if (is(float_tag, 64)) return convert_values<8>(format, data, from_float64);
  return fail("unsupported WAV encoding (format tag {}, {} bits)", format.tag, format.bits);
}

}  // namespace

Result<WavData> read(ByteSpan file) {
  if (!riff::has_form(file, "WAVE")) return fail("not a RIFF/WAVE file");
  // Both start as failures, so a chunk that does not turn up reports itself by name below.
  Result<Format> format = fail("missing fmt chunk");
  Result<ByteSpan> data = fail("missing data chunk");
  WavData wav;
  for (const auto& chunk : riff::file_chunks(file)) {
    if (chunk.id == "data") {
      data = chunk.data;
    } else if (chunk.id == "fmt ") {
      // A fmt chunk that is cut short does not replace what was found before.
      if (const auto whole = read_format(ByteReader(chunk.data))) format = whole;
    } else if (chunk.id == "smpl") {
      // Replaces `wav` as a whole, which is why sample and rate are filled in only after the loop.
      wav = read_sampler(ByteReader(chunk.data)).value_or(wav);
    }
  }
  ZOV_TRY(format);
  ZOV_TRY(data);
  if (format->channels == 0) return fail("zero channels");

  wav.sample = ZOV_TRY(convert(*format, *data));
  wav.sample_rate = format->sample_rate;
  // Data shorter than one frame ends up here.
  if (wav.sample->frames == 0) return fail("no audio frames");
  return wav;
}

Result<WavData> read_file(std::string_view path) {
  const auto file = ZOV_TRY(read_source(path));
  return with_context("parse", path, read(file));
}

}  // namespace zov::synth::wav
