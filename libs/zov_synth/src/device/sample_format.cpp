/*
 * Converts between the engine's floats and the sample types that devices use. One pair of
 * templates, encode and decode, covers integer and floating types; codec bundles them with the
 * sample size, and codec_of picks the bundle at run time.
 */
#include "zov_synth/device/sample_format.h"

#include <array>
#include <cstring>

#include "zov_base/numeric.h"

namespace zov::synth::audio {
namespace {

// For 16 bits this is 2^15, or 32768.
template <class T>
constexpr float full_scale = static_cast<float>(1ull << (8 * sizeof(T) - 1));

// An unsigned sample is the signed one with its top bit flipped.
template <class T>
constexpr T top_bit_flip = std::is_signed_v<T> ? 0 : static_cast<T>(full_scale<T>);

template <class T>
T from_float(float x) {
  if constexpr (std::is_floating_point_v<T>) {
    return x;
  } else {
    // For u16, 0.5 scales to 16384 and the flip makes it 49152; silence becomes 32768. An input of
    // 1.0 scales to 32768, one more than a signed 16-bit sample holds, hence the saturation before
    // the cast.
    return static_cast<T>(saturate<std::make_signed_t<T>>(x * full_scale<T>) ^ top_bit_flip<T>);
  }
}

template <class T>
float to_float(T x) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<float>(x);
  } else {
    return static_cast<float>(static_cast<std::make_signed_t<T>>(x ^ top_bit_flip<T>)) / full_scale<T>;
  }
}

template <class T>
void encode(std::span<const float> samples, std::span<std::byte> out) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const T value = from_float<T>(samples[i]);
    // Copied as bytes, since a byte buffer promises no alignment for T.
    std::memcpy(&out[i * sizeof(T)], &value, sizeof(T));
  }
}

template <class T>
void decode(std::span<const std::byte> bytes, std::span<float> out) {
  // The float side sets the count, so bytes must hold at least out.size() samples.
  for (std::size_t i = 0; i < out.size(); ++i) {
    T value;
    std::memcpy(&value, &bytes[i * sizeof(T)], sizeof(T));
    out[i] = to_float(value);
  }
}

template <class T>
constexpr SampleCodec codec{sizeof(T), encode<T>, decode<T>};

}  // namespace

std::string_view format_name(SampleFormat format) {
  constexpr std::array names{"i8",  "i16", "i24", "i32", "i64", "u8",
                             "u16", "u24", "u32", "u64", "f32", "f64"};
  // Indexed by the enum's value, so the names must keep the order of SampleFormat.
  return names[static_cast<std::size_t>(format)];
}

const SampleCodec* codec_of(SampleFormat format) {
  switch (format) {
    case SampleFormat::i16: return &codec<std::int16_t>;
    case SampleFormat::i32: return &codec<std::int32_t>;
    case SampleFormat::u16: return &codec<std::uint16_t>;
    case SampleFormat::f32: return &codec<float>;
    case SampleFormat::f64: return &codec<double>;
    // Formats such as i24 have a name but no codec; FloatBlocks::make turns the null into an
    // error.
    default: return nullptr;
  }
}

}  // namespace zov::synth::audio
