// The sample formats of devices, and the way between them and the engine's floats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zov::synth::audio {

enum class SampleFormat : std::uint8_t { i8, i16, i24, i32, i64, u8, u16, u24, u32, u64, f32, f64 };

// "i16", "f32", ...
std::string_view format_name(SampleFormat format);

struct SampleCodec {
  std::size_t sample_size;  // bytes
  // Integers are truncated towards zero and saturate; not-a-number is silence.
  void (*encode)(std::span<const float> samples, std::span<std::byte> out);
  void (*decode)(std::span<const std::byte> bytes, std::span<float> out);
};

// Null for a format that the streams do not serve.
const SampleCodec* codec_of(SampleFormat format);

}  // namespace zov::synth::audio
