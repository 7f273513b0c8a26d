// The sample formats of devices, and the way between them and the engine's floats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zov::synth::audio {

enum class SampleFormat : std::uint8_t { I8, I16, I24, I32, I64, U8, U16, U24, U32, U64, F32, F64 };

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
